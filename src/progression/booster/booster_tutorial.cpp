/*
 * Leads the player through the new boosters one at a time, as a routine on the popup. For each
 * button it shows the hint and the highlight, waits for the player to react, and has the button
 * record the tutorial as done. Going off stops the routine and puts a raised button back.
 */
#include "progression/booster/booster_tutorial.h"

#include "progression/booster/button_booster.h"
#include "progression/booster/popup_booster_in_game.h"
#include "progression/booster/popup_buy_booster.h"
#include "ui/tutorial/high_light_canvas.h"

namespace Vexlo
{

void BoosterTutorial::RunTutorial(std::vector<BoosterId> boosterIds, PopupBoosterInGame& popup)
{
    if (!boosterIds.empty())
        StartRoutine(IETutorial(std::move(boosterIds), popup));
}

// The list is taken by value and the popup as a Ref because the routine goes on after RunTutorial
// has returned.
Routine BoosterTutorial::IETutorial(std::vector<BoosterId> boosterIds, Ref<PopupBoosterInGame> popup)
{
    for (const BoosterId id : boosterIds)
    {
        const Ref<ButtonBooster> button = popup->GetButtonBoosterById(id);
        if (!button)
            continue;
        button->SetActiveTutorial(true);
        // Kept in a member so that OnDisable can still reach it once the routine is stopped.
        m_Highlighted = button->OwnRect();
        Pool::Get<HighLightCanvas>().HighLightUI(*m_Highlighted, true, true);

        // Opening the buy popup counts too: it lies under the overlay, and the player may have nothing to pay with.
        co_await Until([button] {
            return button->CurrentState() == ButtonBooster::State::Using || button->IsForceEndTutorial() ||
                   button->buyPopup().IsShow();
        });
        // Marks the booster as done whichever way the wait ended. If the routine is stopped before
        // this, the tutorial stays due.
        button->EndTutorial();
        // The next highlight waits until the buying popup is closed.
        if (button->buyPopup().IsShow())
            co_await Until([button] { return button->buyPopup().IsHide(); });
    }
}

void BoosterTutorial::OnDisable()
{
    // Stopping comes first, so the routine cannot highlight another button after the cleanup.
    StopAllRoutines();
    HighLightCanvas::PutBack(m_Highlighted);
}

} // namespace Vexlo

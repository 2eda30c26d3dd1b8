/*
 * Runs a row of booster buttons and spends what the player chose. A screen shows the buttons,
 * reads the selection from their states, and passes the ids to UseBoosters once the level is
 * loaded. That takes the stock and raises USE_BOOSTER for each id, so the effects themselves are
 * left to whoever handles the event.
 */
#include "progression/booster/booster_picker.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/level/level_controller.h"
#include "progression/booster/booster_config.h"
#include "progression/booster/button_booster.h"

namespace Vexlo
{

bool BoosterPicker::IsOnOffer()
{
    return game().isHaveBooster && playerData().level >= config().boosterConfig->startShowAtLevel;
}

void BoosterPicker::UseBoosters(const std::vector<BoosterId>& boosterIds)
{
    // A broken level file must not cost the player anything.
    if (!gamePlay().levelController->isLoaded())
        return;
    for (const BoosterId id : boosterIds)
    {
        // Just the stock is conditional here. A booster in its free period, or one without a stock
        // entry, is still announced below.
        if (BoosterDataModel* stock = BoosterData::Find(id); stock && !stock->IsInUnlimitedTime())
            stock->ConsumeBooster();
        UserBooster(id);
    }
}

void BoosterPicker::UserBooster(BoosterId id)
{
    EventDispatcher::RaiseEvent(EventList::GamePlay::USE_BOOSTER, UseBoosterEventData{id});
}

ButtonBooster* BoosterPicker::GetButtonBoosterById(BoosterId id) const
{
    // Searches by id, so the order of the buttons does not matter.
    const auto found = std::ranges::find(buttonBoosters, id, &ButtonBooster::boosterId);
    return found == buttonBoosters.end() ? nullptr : found->get();
}

std::vector<BoosterId> BoosterPicker::GetSelectedBoosters() const
{
    std::vector<BoosterId> selected;
    for (const Ref<ButtonBooster>& button : buttonBoosters)
        if (button->IsSelected())
            selected.push_back(button->boosterId);
    return selected;
}

void BoosterPicker::ShowButtons(const std::vector<BoosterId>& boosterIds)
{
    // Ids without a button are passed over, so the list may name boosters that this row lacks.
    for (const BoosterId id : boosterIds)
        if (ButtonBooster* button = GetButtonBoosterById(id))
            button->OnShow();
}

void BoosterPicker::HideButtons()
{
    // Dispose also resets the state to None, so a hidden row yields no selected boosters.
    for (const Ref<ButtonBooster>& button : buttonBoosters)
        if (button)
            button->Dispose();
}

} // namespace Vexlo

#include "progression/booster/popup_booster_in_game.h"

#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/player_secret.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/text.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/level/level_controller.h"
#include "progression/booster/booster_tutorial.h"
#include "progression/booster/button_booster.h"
#include "progression/pouch/magic_pouch_controller.h"
#include "progression/pouch/magic_pouch_tutorial.h"
#include "progression/pouch/pop_up_magic_pouch.h"

namespace Vexlo
{

void PopupBoosterInGame::OnCreate()
{
    BasePopup::OnCreate();
    SetEvent(btnPlay, [this] {
        soundController().PlayClickBtnAudio();
        Play();
    });
    onShowDone.Add(this, &PopupBoosterInGame::StartTutorials);
    onHideDone.Add(this, &PopupBoosterInGame::OnGone);

    popupMagicPouch->OnShow.Add(this, [this] { SetActive(mainPanel, false); });
    popupMagicPouch->OnClose.Add(this, [this] { SetActive(mainPanel, true); });
    popupMagicPouch->OnPlay.Add(this, &PopupBoosterInGame::Play);
}

void PopupBoosterInGame::Show(const std::vector<BoosterId>& boosterIds, std::function<void()> callback)
{
    m_BoosterIds = boosterIds;
    m_OnClose = std::move(callback);
    m_IsStartingLevel = false;
    ShowButtons(boosterIds);
    txtLevel->SetText(fmt::format("Level {}", playerData().level));
    SetActive(mainPanel, true);
    popupMagicPouch->UpdateMagicPouchProgress();
    BasePopup::Show();
}

void PopupBoosterInGame::Hide()
{
    HideButtons();
    popupMagicPouch->HidePopupMagicPouch();
    BasePopup::Hide();
}

// The level's screen switches all others off as it opens. This popup stays for Play to hide it, so that the opener's
// callback and the pouch's drop come after the boosters are announced.
void PopupBoosterInGame::SetActive(bool isActive)
{
    if (!m_IsStartingLevel)
        BasePopup::SetActive(isActive);
}

void PopupBoosterInGame::StartTutorials()
{
    // A quick finger has opened the pouch's panel already, so there is nothing to point at.
    if (!mainPanel->object().activeSelf())
        return;
    std::vector<BoosterId> due = m_BoosterIds;
    std::erase_if(due, [this](BoosterId id) {
        const ButtonBooster* button = GetButtonBoosterById(id);
        return !button || !button->IsTutorialDue();
    });
    if (!due.empty())
        boosterTutorial->RunTutorial(due, *this);
    else if (!playerData().showMagicPouchTutorial && MagicPouchController::IsUnlocked())
        magicPouchTutorial->RunTutorial();
}

void PopupBoosterInGame::Play()
{
    m_IsStartingLevel = true;
    Log::Guarded([this] { HandleStartGameOnPlay(); });
    // The level's screen is up already, and the emptied panel must not shrink away over it.
    const bool isAnimated = std::exchange(isHaveAnim, false);
    Hide();
    isHaveAnim = isAnimated;
}

void PopupBoosterInGame::HandleStartGameOnPlay()
{
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    UseBoosters(GetSelectedBoosters());
}

void PopupBoosterInGame::OnGone()
{
    if (!std::exchange(m_IsStartingLevel, false) || !gamePlay().levelController->isLoaded())
        return;
    if (m_OnClose)
        m_OnClose();
    if (MagicPouchController::IsUnlocked())
        SpawnBoosterItem();
}

void PopupBoosterInGame::SpawnBoosterItem()
{
    if (const int count = magicPouchController().WinStreakData().pouchCount(); count > 0)
        EventDispatcher::RaiseEvent(EventList::GamePlay::SHOW_ANIM_SPAWN_BOOSTER, count);
}

} // namespace Vexlo

/*
 * Pauses the level while the popup is open and handles leaving it. Show raises PAUSE_GAME, and
 * both Resume and the close button answer with RESUME_GAME. Quit raises neither: it hides the
 * popup and hands LeaveLevel to m_Exit, which may run it later, after an interstitial. Until
 * LeaveLevel opens m_Exit again, Show does nothing.
 */
#include "gameplay/popups/popup_pause_game.h"

#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/game_play_data.h"
#include "core/player/player_secret.h"
#include "core/save/data_controller.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/button.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hud/group_currency_result.h"
#include "progression/pouch/magic_pouch_controller.h"
#include "services/tracking/level_detail_events.h"
#include "ui/home/screen_home.h"

namespace Vexlo
{

void PopupPauseGame::OnCreate()
{
    BasePopup::OnCreate();
    btnQuit->onClick.Add(this, &PopupPauseGame::Quit);
    btnResume->onClick.Add(this, &PopupPauseGame::Resume);
}

void PopupPauseGame::Show()
{
    // The level is being left, behind an interstitial that has yet to appear.
    if (m_Exit.isTaken())
        return;
    UpdateUI();
    BasePopup::Show();
    EventDispatcher::RaiseEvent(EventList::GamePlay::PAUSE_GAME);
}

void PopupPauseGame::UpdateUI()
{
    groupCurrencyResult->UpdateUI();
}

void PopupPauseGame::OnHideClick()
{
    // Closing doesn't pass through Resume, so it has to raise the event itself or the level would
    // stay paused.
    EventDispatcher::RaiseEvent(EventList::GamePlay::RESUME_GAME);
    BasePopup::OnHideClick();
}

void PopupPauseGame::Resume()
{
    EventDispatcher::RaiseEvent(EventList::GamePlay::RESUME_GAME);
    soundController().PlayClickBtnAudio();
    Hide();
}

void PopupPauseGame::Quit()
{
    // Calls Hide and not OnHideClick, which would resume a level that is being left.
    Hide();
    soundController().PlayClickBtnAudio();
    m_Exit.Take("setting_quitpopup_quit", [self = Ref(this)] { self->LeaveLevel(); });
}

void PopupPauseGame::LeaveLevel()
{
    // Without this isTaken would stay true and the popup could not be shown in the next level.
    m_Exit.Open();
    gamePlayData()->DecreaseLivesToPlay();
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CLEAR);
    dataController().SetPlayerData([](PlayerSecret& player) { player.isAutoShowFirstTime = true; });
    ui().ShowScreen(ui().ScreenHome());
    magicPouchController().OnLevelLose();
    services().PushEvent(TrackingEvent::ClickButton("quitpopup_quit"));
}

} // namespace Vexlo

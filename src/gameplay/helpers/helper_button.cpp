/*
 * Runs a helper button as a state machine. OnShow picks the first state from the unlock setting
 * and the stock. A tap then either opens the buy popup or spends one helper, announces the use and
 * starts the countdown, which OnUpdate drains until the button rests again. The stock is read from
 * the player data whenever it is needed, so no copy here can go stale, but the number on screen
 * changes only when it is refreshed.
 */
#include "gameplay/helpers/helper_button.h"

#include "core/events/event_dispatcher.h"
#include "core/events/observer.h"
#include "core/modules/cheat_code.h"
#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/helpers/helper_events.h"
#include "gameplay/helpers/helper_texts.h"
#include "gameplay/helpers/popup_helper.h"
#include "gameplay/timer/gameplay_timer.h"
#include "services/tracking/level_detail_events.h"
#include "ui/in_game/screen_in_game.h"

namespace Vexlo
{
namespace
{

constexpr int kCheatAmount = 10;

} // namespace

float HelperButton::HelperActiveTime() const
{
    return config().gamePlayConfig->GetHelperActiveTime(helperId);
}

void HelperButton::OnShow()
{
    // A pause left over from before would keep the next countdown frozen.
    m_IsGamePause = false;
    // Ring and number are refreshed here because ChangeState returns at once when the state has
    // not changed.
    RefillRing();
    UpdatePoolNumberUI();
    ChangeState(config().gamePlayConfig->IsHelperUnlocked(helperId) ? RestingState() : State::Locked);
}

void HelperButton::ChangeState(State newState)
{
    if (newState == m_CurrentState)
        return;
    // However the run ends, nothing else would ever stop the loop.
    if (std::exchange(m_CurrentState, newState) == State::Playing)
        StopActiveSound();

    // While the helper runs, the look under the ring follows the stock that is left: using one of
    // 3 shows the count 2, using the last one shows the plus sign.
    const State look = newState == State::Playing ? RestingState() : newState;
    groupLock->SetActive(newState == State::Locked);
    groupUnlocked->SetActive(newState != State::Locked);
    // Locked passes both this test and the next, but the parent group is hidden then, so neither
    // part is seen.
    groupAdd->SetActive(look != State::Pool);
    groupPool->SetActive(look != State::Addable);
    groupPlaying->SetActive(newState == State::Playing);
    UpdatePoolNumberUI();

    if (newState == State::Locked)
        txtUnlockCondition->SetText(config().gamePlayConfig->GetUnlockCondition(helperId));
    else if (newState == State::Playing)
        RefillRing();
}

void HelperButton::UpdatePoolNumberUI()
{
    txtNumber->SetText(std::to_string(Stock()));
}

void HelperButton::UpdateHelperUI()
{
    UpdatePoolNumberUI();
    if (object().activeInHierarchy() && config().gamePlayConfig->IsHelperUnlocked(helperId) && Stock() > 0)
        ChangeState(State::Pool);
}

void HelperButton::OnClickInAddableState()
{
    soundController().PlayClickBtnAudio();
    // Cancel leaves the button as it is. Buy arrives after the popup has credited the stock, so
    // Stock() already counts the purchase.
    m_MyPopup->Show({this, [this](PopupHelper::Result result) {
                         if (result != PopupHelper::Result::Buy || Stock() <= 0)
                             return;
                         UpdatePoolNumberUI();
                         ChangeState(State::Pool);
                     }});
}

void HelperButton::OnClickInPoolState()
{
    // Listeners hear of the use while the spent helper is still in the stock.
    EventDispatcher::RaiseEvent(EventList::GamePlay::USER_USE_HELPER, UserUseHelper{helperId});
    // Must come before the change of state, which reads the stock for the look and the number.
    playerData().helperData->ConsumeHelper(helperId);
    services().PushEvent(TrackingEvent::UseItem(std::string(TextsOf(helperId).itemType)));
    ChangeState(State::Playing);
    PlaySoundHelper(soundController().dictSoundStartByHelperId, helperId);
    PlaySoundHelper(soundController().dictSoundActiveByHelperId, helperId);
    ui().ScreenInGame().gameplayTimer->StartTimer();
}

void HelperButton::PlaySoundHelper(const std::map<HelperId, AudioInfo>& table, HelperId id)
{
    // A helper without an entry in the table plays nothing.
    if (const auto sound = table.find(id); sound != table.end())
        soundController().PlaySound(sound->second);
}

void HelperButton::OnPauseGame()
{
    // Stops the countdown in OnUpdate; the looping sound has to be paused separately. Opening a
    // buy popup raises this event too, so a helper that is running loses no time meanwhile.
    m_IsGamePause = true;
    if (const AudioInfo* sound = ActiveSound())
        soundController().PauseSound(*sound);
}

void HelperButton::OnResumeGame()
{
    m_IsGamePause = false;
    if (const AudioInfo* sound = ActiveSound())
        soundController().UnPauseSound(*sound);
}

void HelperButton::OnCreate()
{
    button->onClick.Add(this, &HelperButton::OnTap);
    HideHint();
    EventDispatcher::RegisterListener(this, EventList::GamePlay::PAUSE_GAME, &HelperButton::OnPauseGame);
    EventDispatcher::RegisterListener(this, EventList::GamePlay::RESUME_GAME, &HelperButton::OnResumeGame);
    Observer::AddObserver(this, EventList::GamePlay::UPDATE_HELPER_UI, &HelperButton::UpdateHelperUI);
}

void HelperButton::OnStart()
{
    // The member pointer selects how the stock is changed, so both entries share the rest of the
    // code.
    const auto addEntry = [this](std::string_view verb, void (PlayerHelperData::*change)(HelperId, int)) {
        const auto action = [this, change](CheatCodeParam& entry) {
            (*playerData().helperData.*change)(helperId, entry.IntInput());
            UpdatePoolNumberUI();
        };
        ModuleController::cheatCode().AddCheatCodeButtonWithInput(
            fmt::format("{} power item {}", verb, EnumName(helperId)), {this, action}, {kCheatAmount});
    };
    addEntry("Add", &PlayerHelperData::CollectHelper);
    addEntry("Set", &PlayerHelperData::SetHelperValue);
}

void HelperButton::OnUpdate()
{
    if (m_CurrentState != State::Playing || m_IsGamePause)
        return;
    m_CooldownTime -= Time::deltaTime();
    // The ring shows the share of time left: 2.5 of 10 seconds fill a quarter.
    imgProgress->SetFillAmount(m_CooldownTime / HelperActiveTime());
    if (m_CooldownTime > 0.f)
        return;
    // Leaving Playing stops the loop first, so the end sound does not play over it. The stock is
    // read again here, as it may have grown during the run.
    ChangeState(RestingState());
    PlaySoundHelper(soundController().dictSoundEndByHelperId, helperId);
}

void HelperButton::OnDisable()
{
    // Otherwise the loop could outlast the button, since it is stopped elsewhere only on leaving
    // Playing.
    StopActiveSound();
}

int HelperButton::Stock() const
{
    return playerData().helperData->GetPool(helperId);
}

void HelperButton::OnTap()
{
    // Listeners run before the state is read, so a change that they make decides which branch is
    // taken. In Locked and Playing a tap does nothing more.
    OnClick();
    if (m_CurrentState == State::Addable)
        OnClickInAddableState();
    else if (m_CurrentState == State::Pool)
        OnClickInPoolState();
}

void HelperButton::RefillRing()
{
    m_CooldownTime = HelperActiveTime();
    imgProgress->SetFillAmount(1.f);
}

const AudioInfo* HelperButton::ActiveSound() const
{
    const auto& sounds = soundController().dictSoundActiveByHelperId;
    const auto sound = sounds.find(helperId);
    return sound != sounds.end() ? &sound->second : nullptr;
}

void HelperButton::StopActiveSound()
{
    if (const AudioInfo* sound = ActiveSound())
        soundController().StopSound(*sound);
}

} // namespace Vexlo

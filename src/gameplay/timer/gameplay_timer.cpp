/*
 * Runs the countdown of a level and connects it to the game's events. SetStartTime prepares a
 * level, the first joystick movement starts it, and from then on each frame takes its delta either
 * from the freeze or from the level's time, never from both. Pausing, resuming and running out
 * only switch the state, which IsCounting checks before anything is subtracted. Helpers, boosters
 * and added time arrive as events and end up in StartFreezeTime or AddMoreTime, the boosters by
 * way of an animation.
 */
#include "gameplay/timer/gameplay_timer.h"

#include "core/events/event_dispatcher.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/joystick.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/helpers/helper_events.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/timer/add_time_for_timer_data.h"
#include "progression/booster/booster_config.h"
#include "progression/pouch/magic_pouch_config.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{

namespace Events = EventList::GamePlay;

// Never removed: a revive adds its time while another screen may still be in front.
void GameplayTimer::OnCreate()
{
    using EventDispatcher::RegisterListener;
    RegisterListener(this, Events::USER_USE_HELPER, &GameplayTimer::OnUserUseHelper);
    RegisterListener(this, Events::PAUSE_GAME, &GameplayTimer::Pause);
    // A lambda, because ChangeState needs an argument to say which state to enter.
    RegisterListener(this, Events::RESUME_GAME, [this] { ChangeState(State::Active); });
    RegisterListener(this, Events::COMPLETE_HELPER, &GameplayTimer::OnCompleteHelper);
    RegisterListener(this, Events::ADD_TIME_FOR_TIMER, &GameplayTimer::OnAddTime);
    RegisterListener(this, Events::USE_BOOSTER, &GameplayTimer::OnUseBooster);
    RegisterListener(this, Events::ON_BOOSTER_COLLECTED, &GameplayTimer::OnBoosterCollected);
}

// Added time still in flight is dropped before the new level is shown, so that it cannot land in
// this one. The state ends as None and the started flag as false, so nothing counts until
// StartTimer.
void GameplayTimer::SetStartTime(float time)
{
    m_IsGameStarted = false;
    m_CurrentTime = m_MaxTime = time;
    DropAddedTime();
    UpdateCoolDown();
    Reset();
    ChangeState(State::None);
    // ChangeRemainingTimeState ignores a state that is already set. Going through None first makes
    // it apply the Safe colour and sprite even if the timer was Safe before.
    m_CurrentRemainingTimeState = RemainingTimeState::None;
    ChangeRemainingTimeState(RemainingTimeState::Safe);
}

// Clears the freeze at once, without melting and without raising OnUpdateFrozenState; listeners
// get OnReset instead. The remaining time and the state stay as they are.
void GameplayTimer::Reset()
{
    SetActiveFrozenMark(false);
    m_FrozenTimeCoolDown = 0.f;
    OnReset();
}

void GameplayTimer::StartTimer()
{
    // The exchange returns the old flag, so only the first call activates the timer. OnUpdate
    // calls this on every frame with the joystick moved, and a paused timer must not be woken by
    // that.
    if (!std::exchange(m_IsGameStarted, true))
        ChangeState(State::Active);
}

void GameplayTimer::Play()
{
    // A timer that has run out stays inactive; it needs more time first.
    if (m_CurrentTime > 0.f)
        ChangeState(State::Active);
}

void GameplayTimer::OnUpdate()
{
    if (joystick().Direction() != Vec2(0.f))
        StartTimer();
    if (!IsCounting())
        return;
    // The frame that ends a freeze is spent on the freeze alone; the level's time goes on with the
    // next one.
    if (m_FrozenTimeCoolDown > 0.f)
        CountFrozenTime();
    else
        CountTime();
}

LevelController& GameplayTimer::_levelController()
{
    return *gamePlay().levelController;
}

bool GameplayTimer::IsCounting() const
{
    return m_IsGameStarted && m_CurrentState == State::Active && !_levelController().IsInResultState();
}

void GameplayTimer::CountFrozenTime()
{
    m_FrozenTimeCoolDown -= Time::deltaTime();
    if (m_FrozenTimeCoolDown <= 0.f)
        StopFreezeTime();
}

void GameplayTimer::CountTime()
{
    m_CurrentTime -= Time::deltaTime();
    OnTimeUpdate(m_CurrentTime);
    // Listeners have already received the raw value: with 0.01 s left and a frame of 0.03 s they
    // get -0.02, and then the time is set to 0 for display. Exactly 0 does not count as run out
    // yet, so the event comes one frame later.
    if (m_CurrentTime < 0.f)
    {
        m_CurrentTime = 0.f;
        EventDispatcher::RaiseEvent(Events::TIMER_TIME_OUT);
        ChangeState(State::Inactive);
    }
    UpdateCoolDown();
}

// With 30 of 60 seconds left, 15 more give 45 of 75 with the flag and 45 of 60 without it, so the
// bar stands at 0.6 or 0.75.
void GameplayTimer::AddMoreTime(float extraTime, bool isAddedToOriginalLevelTime)
{
    if (isAddedToOriginalLevelTime)
        m_MaxTime += extraTime;
    m_CurrentTime += extraTime;
    UpdateCoolDown();
}

void GameplayTimer::StartFreezeTime()
{
    // Assigned and not added: a second use during a freeze starts the full duration again.
    m_FrozenTimeCoolDown = config().gamePlayConfig->GetHelperActiveTime(HelperId::FrozenTime);
    SetActiveFrozenMark(true);
    OnUpdateFrozenState(true);
}

// The countdown resumes while the marks are still fading, because the cooldown is cleared here and
// not at the end of the animation.
void GameplayTimer::StopFreezeTime()
{
    PlayMeltingAnimation();
    ResetFreezeTime();
}

void GameplayTimer::ResetFreezeTime()
{
    m_FrozenTimeCoolDown = 0.f;
    OnUpdateFrozenState(false);
}

void GameplayTimer::OnUserUseHelper(const UserUseHelper& use)
{
    if (use.helperId == HelperId::FrozenTime)
        StartFreezeTime();
}

void GameplayTimer::OnCompleteHelper(const UserCompleteHelper& helper)
{
    if (helper.helperId == HelperId::FrozenTime)
        Play();
}

// Activates the timer even from Inactive, so it can go on after running out. The time is added
// first, without raising the maximum.
void GameplayTimer::OnAddTime(const AddTimeForTimerData& added)
{
    AddMoreTime(static_cast<float>(added.time), false);
    ChangeState(State::Active);
}

void GameplayTimer::OnUseBooster(const UseBoosterEventData& use)
{
    if (use.boosterId != BoosterId::BonusTime)
        return;
    services().PushEvent(TrackingEvent::UseItem("time_extend"));
    // The booster raises the level's full time as well, whereas time collected from the pouch
    // below adds to the remaining time alone.
    PlayAddedTimeAnimation(config().boosterConfig->GetAdvantage(use.boosterId), true);
    soundController().PlaySound(config().soundConfig->boosterChrono);
}

void GameplayTimer::OnBoosterCollected(const MagicPouchBooster& booster)
{
    if (booster.type != MagicPouchBoosterType::Chrono)
        return;
    PlayAddedTimeAnimation(booster.wholeEffect(), false);
    soundController().PlaySound(config().soundConfig->littleChrono);
}

} // namespace Vexlo

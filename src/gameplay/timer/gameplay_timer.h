#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/sprite.h"
#include "gameplay/config/remaining_time_state.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Vexlo
{

class LevelController;
struct AddTimeForTimerData;
struct MagicPouchBooster;
struct UseBoosterEventData;
struct UserCompleteHelper;
struct UserUseHelper;

// The countdown of a level, on the in-game screen. It starts with the player's first move and stands still while
// the game is paused, decided or frozen.
class GameplayTimer : public _BaseBehaviour
{
public:
    enum class State
    {
        None,
        Active,
        Inactive, // Paused or run out.
    };
    using RemainingTimeState = Vexlo::RemainingTimeState;

    Ref<Text> txtCoolDown;
    Ref<Image> imgProgress;
    Sprite spriteSafe;
    Sprite spriteWarning;
    Sprite spriteDangerous;
    Ref<Image> frozenMark;
    Ref<Image> frozenMark2; // Covers its parent.
    Ref<Text> txtAddedTime;

    Signal<> OnReset;
    // The seconds left after each counted frame; below 0 in the last one.
    Signal<float> OnTimeUpdate;
    Signal<bool> OnUpdateFrozenState;

    float GetRemainingTime() const { return m_CurrentTime; }
    float GetMaxTime() const { return m_MaxTime; }
    State GetCurrentState() const { return m_CurrentState; }

    // For a new level.
    void SetStartTime(float time);
    // Does nothing once the countdown has begun.
    void StartTimer();
    void Reset();
    void Play();
    void Pause() { ChangeState(State::Inactive); }
    void ChangeState(State newState) { m_CurrentState = newState; }
    void CheatTime(float time) { m_CurrentTime = time; }

    // With the flag the level's full time grows too, which the stars are measured against.
    void AddMoreTime(float extraTime, bool isAddedToOriginalLevelTime);
    // The same through a "+N" that flies to the timer; the time counts when it lands.
    void PlayAddedTimeAnimation(int second, bool isAddedToOriginalLevelTime);

    void StartFreezeTime();
    void StopFreezeTime();
    // Ends the freeze and leaves its marks as they are.
    void ResetFreezeTime();

private:
    // Counting and events: gameplay_timer.cpp
    void OnCreate() override;
    void OnUpdate() override;
    static LevelController& _levelController();
    bool IsCounting() const;
    void CountFrozenTime();
    void CountTime();
    void OnUserUseHelper(const UserUseHelper& use);
    void OnCompleteHelper(const UserCompleteHelper& helper);
    void OnAddTime(const AddTimeForTimerData& added);
    void OnUseBooster(const UseBoosterEventData& use);
    void OnBoosterCollected(const MagicPouchBooster& booster);

    // The display: gameplay_timer_display.cpp
    void UpdateCoolDown();
    void ChangeRemainingTimeState(RemainingTimeState newState);
    void SetActiveFrozenMark(bool isActive);
    void SetActiveMarks(bool isActive);
    void PlayMeltingAnimation();
    Routine IEFlyAddedTime(int second, bool isAddedToOriginalLevelTime);
    void DropAddedTime();
    std::string MeltingTweenId() const;
    std::string AddedTimeTweenId() const;

    float m_CurrentTime = 0.f;
    float m_MaxTime = 0.f;
    State m_CurrentState = State::None;
    RemainingTimeState m_CurrentRemainingTimeState = RemainingTimeState::None;
    float m_FrozenTimeCoolDown = 0.f; // Above 0 exactly while time is frozen.
    bool m_IsGameStarted = false;
    bool m_isTimeShowScreenVignette = false; // Not in use: the screen decides that from `OnTimeUpdate`.
};

// Lays the timer out, as a widget of its own size in the middle of `parent`.
GameplayTimer& BuildGameplayTimer(SceneObject& parent);

} // namespace Vexlo

#pragma once

#include "gameplay/level/level_type.h"
#include "progression/pouch/win_streak_data.h"
#include "progression/rewards/progress_controller.h"

namespace Vexlo
{

// Counts the wins in a row that fill the pouch. It rests while boosters are switched off.
class MagicPouchController final : public ProgressController,
                                   public IEventListener,
                                   public IEventPauseApp,
                                   public IEventQuitApp
{
public:
    static constexpr std::string_view MAGIC_POUCH_WIN_STREAK_SAVED_KEY = "MAGIC_POUCH_WIN_STREAK_SAVED_KEY";

    // Boosters are on, and the player has reached the pouch's level.
    static bool IsUnlocked();
    Vexlo::WinStreakData& WinStreakData() { return Loaded(_winStreakData); }

    void OnLevelWin(LevelType levelType);
    // The player has given a level up. A loss that is revived does not count.
    void OnLevelLose();

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override { BehaviourPauseApp(true); }

private:
    bool IsSwitchedOn() const override;
    void InitData() override;
    void AddCheatCode() override;

    void SaveDataOnUserQuit(bool isPause);

    std::shared_ptr<Vexlo::WinStreakData> _winStreakData;
};

} // namespace Vexlo

/*
 * Keeps the win streak: a won level adds one, and a level given up clears it, as does an app that
 * was left in mid-level and never came back. That last case needs a mark, which is saved on pause
 * or quit, lifted on return, and checked by `InitData` at the next load.
 */
#include "progression/pouch/magic_pouch_controller.h"

#include "core/config/game.h"
#include "core/lifecycle/event_controller.h"
#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"
#include "core/save/data_controller.h"
#include "gameplay/flow/game_play_group.h"
#include "progression/pouch/magic_pouch_config.h"

namespace Vexlo
{

bool MagicPouchController::IsUnlocked()
{
    return game().isHaveBooster && playerData().level >= config().magicPouchConfig->levelUnlock;
}

bool MagicPouchController::IsSwitchedOn() const
{
    return game().isHaveBooster;
}

void MagicPouchController::InitData()
{
    _winStreakData = LoadRecord<Vexlo::WinStreakData>(MAGIC_POUCH_WIN_STREAK_SAVED_KEY);
    // The exchange lifts the mark as it reads it, so one abandoned level costs the streak only
    // once.
    if (std::exchange(_winStreakData->isKilledAppInGameplay, false))
        _winStreakData->ResetWinStreak();
}

void MagicPouchController::AddCheatCode()
{
    const auto addEntry = [this](std::string label, void (Vexlo::WinStreakData::*change)(int), int preset) {
        const auto action = [this, change](CheatCodeParam& entry) {
            (WinStreakData().*change)(entry.IntInput());
            EventController::RaiseEvent(EventList::SAVE_DATA);
        };
        ModuleController::cheatCode().AddCheatCodeButtonWithInput(std::move(label), {this, action}, {preset});
    };
    addEntry("Add Win Magic Pouch Streak Level", &Vexlo::WinStreakData::AddLevelWin, 10);
    addEntry("Set Win Magic Pouch Streak Level", &Vexlo::WinStreakData::SetLevelWin, 1);
}

void MagicPouchController::OnEventRaise(std::string_view gameEvent, const EventParam& param)
{
    // Another event, or a win whose first parameter is not a `LevelType`, is passed over.
    if (const auto* levelType = param.p0.TryAs<LevelType>(); levelType && gameEvent == EventList::GamePlay::LEVEL_WIN)
        OnLevelWin(*levelType);
}

void MagicPouchController::OnLevelWin(LevelType levelType)
{
    // A win on a coin level leaves the streak as it was.
    if (levelType != LevelType::Coin && IsUnlocked())
        WinStreakData().AddLevelWin(1);
}

void MagicPouchController::OnLevelLose()
{
    if (IsUnlocked())
        WinStreakData().ResetWinStreak();
}

void MagicPouchController::BehaviourPauseApp(bool isPause)
{
    // The null test covers a pause that comes before `InitData` has loaded the record.
    if (!IsSwitchedOn() || !_winStreakData)
        return;
    // The mark has to be set before the save, or the stored record would lack it and a kill in the
    // background would go unnoticed.
    SaveDataOnUserQuit(isPause);
    if (isPause)
        dataController().SaveData();
}

// Coming back always lifts the mark. The level may have ended meanwhile, behind an interstitial, and a mark left
// standing would cost a later streak.
void MagicPouchController::SaveDataOnUserQuit(bool isPause)
{
    WinStreakData().isKilledAppInGameplay = isPause && gamePlay().IsLevelAtStake();
}

} // namespace Vexlo

#pragma once

#include "core/registry/accessors.h"
#include "engine/records/record.h"

namespace Vexlo
{

// The wins in a row. Each change is announced on the feature bus; nothing here saves.
struct WinStreakData : IData
{
    // From this many wins on the pouch gives no more, though the count goes on.
    static constexpr int kFullPouch = 3;

    int countLevelWin = 0;
    bool isKilledAppInGameplay = false; // Found set at a start, it ends the streak.
    RECORD(WinStreakData, countLevelWin, isKilledAppInGameplay)

    // How many pickups of each kind the pouch holds.
    int pouchCount() const;

    void ResetWinStreak();
    void AddLevelWin(int levelCount);
    void SetLevelWin(int count);
};

} // namespace Vexlo

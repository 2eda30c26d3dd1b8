#pragma once

#include "core/player/counts.h"
#include "engine/records/record.h"

namespace Vexlo
{

// The saved state of the level chest.
struct LevelProgressData
{
    int lastLevel = 0;      // The player's level when the chest last counted.
    int progressIndex = 0;  // The current tier; it grows without bound.
    int currentProcess = 0; // Levels towards it.
    bool isInit = false;
    RECORD(LevelProgressData, lastLevel, progressIndex, currentProcess, isInit)

    // Counts the levels passed since the last time. A lower level changes nothing.
    void UpdateLevel(int newLevel)
    {
        currentProcess = SaturatingAdd(currentProcess, Remainder(newLevel, lastLevel));
        lastLevel = std::max(lastLevel, newLevel);
    }
};

} // namespace Vexlo

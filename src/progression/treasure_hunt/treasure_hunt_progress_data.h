#pragma once

#include "engine/records/record.h"
#include "platform/clock.h"

namespace Vexlo
{

// The saved state of the treasure hunt.
struct TreasureHuntProgressData
{
    int currentProgressIndex = 0; // The current milestone; the number of milestones once all are reached.
    int currentProcess = 0;       // Treasures towards it.
    Platform::DateTime currentProgressStartTime;
    int progressTimeCount = 0; // Periods ended so far; it picks the kind of treasure.
    bool isInit = false;
    RECORD(TreasureHuntProgressData, currentProgressIndex, currentProcess, currentProgressStartTime, progressTimeCount,
           isInit)

    void Reset()
    {
        currentProgressIndex = 0;
        currentProcess = 0;
        currentProgressStartTime = Platform::Clock::Now();
    }

    void OnExpired()
    {
        Reset();
        ++progressTimeCount;
    }
};

} // namespace Vexlo

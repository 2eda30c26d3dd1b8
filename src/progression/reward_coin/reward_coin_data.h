#pragma once

#include "core/registry/accessors.h"
#include "engine/records/record.h"
#include "platform/clock.h"

namespace Vexlo
{

// The day's free coins. Times are ticks of the local clock. The field names are the save format.
struct RewardCoinData : IData
{
    int countCollected = 0; // Since the last day reset.
    std::int64_t lastResetTime = Platform::Clock::Now().ticks();
    std::int64_t nextClaimTime = lastResetTime;
    bool isInTimer = false;
    RECORD(RewardCoinData, countCollected, lastResetTime, nextClaimTime, isInTimer)

    // Both raise their event on the feature bus. A running cooldown ends with the day.
    void ResetDay();
    void OnClaim(std::int64_t nextTime);
};

} // namespace Vexlo

/*
 * Holds the saved state of the daily board: its cards, when it was dealt, and whether one may be
 * opened now.
 */
#pragma once

#include "core/registry/accessors.h"
#include "platform/clock.h"
#include "progression/rewards/reward.h"

#include <algorithm>

namespace Vexlo
{

// One card.
struct DailyRewardSave
{
    Reward reward;
    bool isClaimed = false;
    RECORD(DailyRewardSave, reward, isClaimed)
};

// The day's board.
struct DailyRewardSaveData : IData
{
    std::int64_t lastResetTime = Platform::Clock::Now().ticks(); // The local midnight before the last deal.
    std::vector<DailyRewardSave> listRewardSaves;
    // Set by a deal or a watched ad, and cleared by a claim.
    bool canOpenReward = false;
    RECORD(DailyRewardSaveData, lastResetTime, listRewardSaves, canOpenReward)

    bool IsAllRewardsClaimed() const { return std::ranges::all_of(listRewardSaves, &DailyRewardSave::isClaimed); }
    // An empty board counts as never dealt, which makes the controller deal one when it loads.
    bool IsInit() const { return !listRewardSaves.empty(); }
    DailyRewardSave& GetRewardSaveByIndex(int index) { return listRewardSaves.at(index); }
};

} // namespace Vexlo

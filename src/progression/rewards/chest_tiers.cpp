/*
 * Maps a player's ever-growing tier index onto a finite list of tiers. Validate sets the limits
 * that the index arithmetic relies on.
 */
#include "progression/rewards/chest_tiers.h"

#include "core/prelude.h"
#include "engine/records/asset.h"

namespace Vexlo
{

void ChestTiers::Validate() const
{
    // With a target of 0, a player who has won nothing would already have reached the tier.
    const auto hasTarget = [](const RewardProgressModel& tier) { return tier.progress >= 1; };
    Require(!rewardProgressModels.empty() && std::ranges::all_of(rewardProgressModels, hasTarget),
            "rewardProgressModels", "needs tiers, each with a progress of 1 or more");
    Require(loopFromIndex >= 0 && loopFromIndex < std::ssize(rewardProgressModels), "loopFromIndex",
            "must be the index of a tier");
}

int ChestTiers::GetRewardIndex(int index) const
{
    const int count = static_cast<int>(rewardProgressModels.size());
    if (index < count)
        return std::max(index, 0);
    // With 5 tiers looping from 2, index 5 gives 2, 6 gives 3 and 8 gives 2 again. The divisor is
    // 1 or more because loopFromIndex is below the count.
    return loopFromIndex + (index - loopFromIndex) % (count - loopFromIndex);
}

RewardProgressModel ChestTiers::GetProgressModel(int index) const
{
    return rewardProgressModels.at(GetRewardIndex(index)).Clone();
}

void ChestTiers::LogTier(std::string_view chestName, int index) const
{
    // The number for the tester counts from 1.
    Log::Error("[Cheat Reward {}] Current reward level index is at {} | Reward No {}", chestName, index,
               GetRewardIndex(index) + 1);
}

} // namespace Vexlo

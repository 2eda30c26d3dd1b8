#pragma once

#include "core/config/base_config.h"
#include "progression/rewards/reward_progress_model.h"

namespace Vexlo
{

// The tiers of a chest. After the last, those from `loopFromIndex` on repeat for ever.
struct ChestTiers
{
    std::vector<RewardProgressModel> rewardProgressModels;
    int loopFromIndex = 0;
    RECORD(ChestTiers, rewardProgressModels, loopFromIndex)

    void Validate() const;
    // The place in the list of a player's tier, whose index grows without bound.
    int GetRewardIndex(int index) const;
    RewardProgressModel GetProgressModel(int index) const;
    // Tells a tester which tier that is.
    void LogTier(std::string_view chestName, int index) const;
};

struct LevelProgressRewardConfig : ChestTiers, BaseConfig
{
    DERIVED_RECORD(LevelProgressRewardConfig, ChestTiers)
};

struct StarProgressRewardConfig : ChestTiers
{
    DERIVED_RECORD(StarProgressRewardConfig, ChestTiers)
};

} // namespace Vexlo

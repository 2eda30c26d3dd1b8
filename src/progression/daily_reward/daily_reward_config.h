#pragma once

#include "core/config/base_config.h"
#include "progression/rewards/reward.h"

namespace Vexlo
{

// assets/config/daily_reward.json explains each value.
struct DailyRewardConfig : BaseConfig
{
    int levelUnlock = 0;
    std::vector<Reward> listRewardDatas;
    std::vector<Reward> listRewardNoBooster;
    RECORD(DailyRewardConfig, levelUnlock, listRewardDatas, listRewardNoBooster)

    // Different entries of the pool in a random order; fewer than `count` when the pool is smaller.
    std::vector<Reward> GetRandomRewards(int count) const;
};

} // namespace Vexlo

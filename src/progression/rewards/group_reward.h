#pragma once

#include "core/registry/base_behaviour.h"
#include "progression/rewards/reward_progress_model.h"

namespace Vexlo
{

// Holds the view of one reward, at its centre.
class GroupReward : public _BaseBehaviour
{
public:
    // A reward that has no view leaves the holder empty.
    void LoadData(const RewardModel& rewardModel, bool isSmallPrefab);
};

// Every view is centred as it is made, so this holder has no step to leave out.
class GroupTreasureHuntReward final : public GroupReward
{};

} // namespace Vexlo

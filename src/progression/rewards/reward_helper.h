#pragma once

#include "progression/rewards/reward.h"

namespace Vexlo
{

namespace RewardHelper
{

// Puts the reward into the player's record. Saving is left to the caller.
void ClaimReward(const Reward& reward);

} // namespace RewardHelper

} // namespace Vexlo

#pragma once

#include "gameplay/config/helper_id.h"
#include "progression/booster/booster_id.h"
#include "progression/rewards/reward.h"
#include "progression/rewards/reward_progress_model.h"

namespace Vexlo
{

namespace EnumHelper
{

// What the daily reward calls the thing that a tier gives. NoAds, which gives nothing, stands for None.
RewardTypes KindOf(RewardId id);
bool IsHelper(RewardTypes type);
bool IsBooster(RewardTypes type);

// A helper or a booster has the name of its kind of reward, not its number. These fail for any other kind.
HelperId ConvertToHelperId(RewardTypes type);
BoosterId ConvertToBoosterId(RewardTypes type);

} // namespace EnumHelper

} // namespace Vexlo

#pragma once

#include "engine/records/reflect.h"
#include "gameplay/config/helper_id.h"
#include "progression/booster/booster_id.h"
#include "progression/rewards/reward.h"

namespace Vexlo
{

// A helper or a booster has the name of its kind of reward, not its number. These fail for any other kind.
namespace EnumHelper
{

inline HelperId ConvertToHelperId(RewardTypes type)
{
    return Engine::EnumFromName<HelperId>(Engine::EnumName(type)).value();
}

inline BoosterId ConvertToBoosterId(RewardTypes type)
{
    return Engine::EnumFromName<BoosterId>(Engine::EnumName(type)).value();
}

} // namespace EnumHelper

} // namespace Vexlo

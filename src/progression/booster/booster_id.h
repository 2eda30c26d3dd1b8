#pragma once

#include "engine/records/record.h"

namespace Vexlo
{

// The power-ups that are chosen before a level and act once as it starts.
enum class BoosterId
{
    None,
    BonusTime,
    BonusExp
};
ENUM_NAMES(BoosterId, None, BonusTime, BonusExp)

// The payload of USE_BOOSTER.
struct UseBoosterEventData
{
    BoosterId boosterId = BoosterId::None;
};

struct OnClickBoosterButtonEventData
{
    BoosterId boosterId = BoosterId::None;
};

} // namespace Vexlo

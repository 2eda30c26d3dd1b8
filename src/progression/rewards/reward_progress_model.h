#pragma once

#include "engine/records/record.h"

#include <vector>

namespace Vexlo
{

enum class RewardId
{
    None,
    Live,
    Gold,
    LightningBooster,
    TimerBooster,
    HelperExpand,
    HelperMagnet,
    HelperCompass,
    HelperFreeze
};
ENUM_NAMES(RewardId, None, Live, Gold, LightningBooster, TimerBooster, HelperExpand, HelperMagnet, HelperCompass,
           HelperFreeze)

enum class RewardType
{
    Number,
    Time
};
ENUM_NAMES(RewardType, Number, Time)

struct RewardModel
{
    RewardId rewardId = RewardId::None;
    float result = 0.f; // A count, or minutes.
    RewardType rewardType = RewardType::Number;
    RECORD(RewardModel, rewardId, result, rewardType)

    RewardModel Clone() const { return *this; }
};

// One tier of a chest or of the treasure hunt.
struct RewardProgressModel
{
    int progress = 0; // The target: levels, stars or treasures.
    std::vector<RewardModel> rewardModels;
    RECORD(RewardProgressModel, progress, rewardModels)

    RewardProgressModel Clone() const { return *this; }
};

} // namespace Vexlo

#pragma once

#include "engine/records/record.h"

#include <string>
#include <vector>

namespace Vexlo
{

// Saved as numbers: never reorder.
enum class RewardTypes
{
    NoAds,
    Gold,
    InfiniteLife,
    ScaleUp,
    Magnet,
    Compass,
    FrozenTime,
    BonusTime,
    BonusExp
};
ENUM_NAMES(RewardTypes, NoAds, Gold, InfiniteLife, ScaleUp, Magnet, Compass, FrozenTime, BonusTime, BonusExp)

// What a card of the daily reward holds. The chests and the hunt use `RewardModel` instead.
struct Reward
{
    Reward() = default;
    Reward(int amount, RewardTypes rewardType) : rewardType(rewardType), amount(amount) {}

    RewardTypes rewardType = RewardTypes::NoAds;
    int amount = 0; // Coins, minutes of infinite life, or a count.
    RECORD(Reward, rewardType, amount)

    // "45m", "1h", "1.5h".
    static std::string GetInifiniteLivesString(const Reward& reward);
};

struct Rewards
{
    std::vector<Reward> listRewards;
    RECORD(Rewards, listRewards)
};

} // namespace Vexlo

/*
 * Writes a reward's amount as text, for the view and for other callers.
 */
#include "progression/rewards/reward_prefab.h"

namespace Vexlo
{

void RewardPrefab::LoadData(const RewardModel& rewardModel)
{
    txtNumber->SetText(AmountText(rewardModel, "x"));
}

std::string AmountText(const RewardModel& reward, std::string_view countPrefix)
{
    // A time ignores the prefix: 30 gives "30min", while a count of 3 with "x" gives "x3".
    if (reward.rewardType == RewardType::Time)
        return fmt::format("{}min", reward.result);
    return fmt::format("{}{}", countPrefix, reward.result);
}

} // namespace Vexlo

/*
 * Fills one reward's icon and amount, and notes that it holds data.
 */
#include "progression/rewards/reward_display_group.h"

namespace Vexlo
{

void RewardDisplayGroup::SetReward(const Reward& reward, bool isSetActive)
{
    isHaveData = true;
    // The group's own `rewardType` picks the format, so pass a reward of the same kind.
    txtAmount->SetText(rewardType == RewardTypes::InfiniteLife ? Reward::GetInifiniteLivesString(reward)
                                                               : fmt::format("x{}", reward.amount));
    // False leaves the visibility as it was; it does not hide.
    if (isSetActive)
        SetActive(true);
}

void RewardDisplayGroup::SetIcon(Sprite sprite, bool isSetNativeSize)
{
    icon->SetSprite(std::move(sprite));
    if (isSetNativeSize)
        icon->SetNativeSize();
}

} // namespace Vexlo

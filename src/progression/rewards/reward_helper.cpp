#include "progression/rewards/reward_helper.h"

#include "core/player/player_secret.h"
#include "progression/rewards/enum_helper.h"

namespace Vexlo
{

void RewardHelper::ClaimReward(const Reward& reward)
{
    PlayerSecret& player = playerData();
    switch (reward.rewardType)
    {
    case RewardTypes::Gold:
        return player.AddGold(reward.amount);
    case RewardTypes::InfiniteLife:
        return player.AddInfiniteLifeTime(reward.amount);
    case RewardTypes::ScaleUp:
    case RewardTypes::Magnet:
    case RewardTypes::Compass:
    case RewardTypes::FrozenTime:
        return player.helperData->CollectHelper(EnumHelper::ConvertToHelperId(reward.rewardType), reward.amount);
    case RewardTypes::BonusTime:
    case RewardTypes::BonusExp:
        return BoosterData::Grant(EnumHelper::ConvertToBoosterId(reward.rewardType), reward.amount);
    case RewardTypes::NoAds:
        return; // Only a purchase or a gift code gives that.
    }
}

} // namespace Vexlo

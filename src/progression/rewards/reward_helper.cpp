#include "progression/rewards/reward_helper.h"

#include "core/player/player_secret.h"
#include "progression/rewards/enum_helper.h"

namespace Vexlo
{

// NoAds is left out: only a purchase or a gift code gives that.
void RewardHelper::ClaimReward(const Reward& reward)
{
    PlayerSecret& player = playerData();
    const RewardTypes kind = reward.rewardType;
    if (kind == RewardTypes::Gold)
        player.AddGold(reward.amount);
    else if (kind == RewardTypes::InfiniteLife)
        player.AddInfiniteLifeTime(reward.amount);
    else if (EnumHelper::IsHelper(kind))
        player.helperData->CollectHelper(EnumHelper::ConvertToHelperId(kind), reward.amount);
    else if (EnumHelper::IsBooster(kind))
        BoosterData::Grant(EnumHelper::ConvertToBoosterId(kind), reward.amount);
}

} // namespace Vexlo

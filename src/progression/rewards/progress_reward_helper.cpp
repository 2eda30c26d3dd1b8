/*
 * Grants a reward in two steps that callers run apart: HandleReward changes the player's record,
 * and UpdateReward later tells the counters on screen. Both turn the reward's id into a kind first
 * and branch on that. SpawnSpecialObject is separate and puts a picture in the middle of the
 * screen, ready to fly.
 */
#include "progression/rewards/progress_reward_helper.h"

#include "core/events/observer.h"
#include "core/player/player_secret.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/scene/object_pool.h"
#include "gameplay/flow/game_play_group.h"
#include "progression/rewards/enum_helper.h"

namespace Vexlo::ProgressRewardHelper
{
namespace
{

constexpr float kSecondsPerMinute = 60.f;

int WholeAmount(const RewardModel& reward)
{
    // The clamp is done in double because a float cannot hold the largest int exactly. A result of
    // 3e9 becomes 2147483647, and the cast then drops any fraction, so 2.7 gives 2.
    constexpr double kLargest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<double>(reward.result, -kLargest, kLargest));
}

void GrantBooster(BoosterId id, const RewardModel& reward)
{
    BoosterDataModel* stock = BoosterData::FindForGrant(id);
    if (!stock)
        return;
    // Times arrive in minutes and are stocked in seconds, so 30 adds 1800. They skip WholeAmount
    // and keep their fraction, unlike counts.
    if (reward.rewardType == RewardType::Time)
        stock->AddUnlimitedTime(reward.result * kSecondsPerMinute);
    else
        stock->AddFreeNumber(WholeAmount(reward));
}

} // namespace

void HandleReward(const RewardModel& rewardModel)
{
    PlayerSecret& player = playerData();
    const RewardTypes kind = EnumHelper::KindOf(rewardModel.rewardId);
    // Infinite life is taken here only as a time, in whole minutes.
    if (kind == RewardTypes::InfiniteLife && rewardModel.rewardType == RewardType::Time)
        player.AddInfiniteLifeTimeNoUpdateUI(WholeAmount(rewardModel));
    else if (kind == RewardTypes::Gold)
        player.currencyData->AddCurrency(CurrencyType::Coin, WholeAmount(rewardModel), true);
    else if (EnumHelper::IsBooster(kind))
        GrantBooster(EnumHelper::ConvertToBoosterId(kind), rewardModel);
    else if (EnumHelper::IsHelper(kind))
        player.helperData->CollectHelper(EnumHelper::ConvertToHelperId(kind), WholeAmount(rewardModel));
}

void UpdateReward(const RewardModel& rewardModel)
{
    // The amount plays no part here. Boosters have no branch, so nothing is notified for them.
    const RewardTypes kind = EnumHelper::KindOf(rewardModel.rewardId);
    if (kind == RewardTypes::InfiniteLife)
        Observer::Notify(EventList::GamePlay::LIVES_TO_PLAY_CHANGE);
    else if (kind == RewardTypes::Gold)
        Observer::Notify(EventList::GamePlay::GOLD_CHANGE);
    else if (EnumHelper::IsHelper(kind))
        Observer::Notify(EventList::GamePlay::UPDATE_HELPER_UI);
}

Image& SpawnSpecialObject(const Template& source, SceneObject& holder)
{
    SceneObject& flyer = ObjectPool::Spawn(source, &holder);
    flyer.SetLocalScale(1.f);
    Vec3 centre = gamePlay().uiCamera->ViewportToWorldPoint({0.5f, 0.5f, 0.f});
    // Only x and y come from the camera. The holder's depth keeps the flyer in the same plane as
    // its siblings.
    centre.z = holder.position().z;
    flyer.SetPosition(centre);
    return flyer.Require<Image>();
}

} // namespace Vexlo::ProgressRewardHelper

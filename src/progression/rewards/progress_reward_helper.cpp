#include "progression/rewards/progress_reward_helper.h"

#include "core/events/observer.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "engine/canvas/image.h"
#include "engine/input/screen.h"
#include "engine/records/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/object_pool.h"
#include "gameplay/flow/game_play_group.h"

namespace Vexlo::ProgressRewardHelper
{
namespace
{

constexpr float kSecondsPerMinute = 60.f;

HelperId HelperOf(RewardId id)
{
    switch (id)
    {
    case RewardId::HelperExpand:
        return HelperId::ScaleUp;
    case RewardId::HelperMagnet:
        return HelperId::Magnet;
    case RewardId::HelperCompass:
        return HelperId::Compass;
    case RewardId::HelperFreeze:
        return HelperId::FrozenTime;
    default:
        return HelperId::None;
    }
}

int WholeAmount(const RewardModel& reward)
{
    constexpr double kLargest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<double>(reward.result, -kLargest, kLargest));
}

void GrantBooster(BoosterId id, const RewardModel& reward)
{
    BoosterDataModel* stock = BoosterData::Find(id);
    if (!stock)
        Log::Warning("The reward {} is left out: the player has no stock of that booster", EnumName(reward.rewardId));
    else if (reward.rewardType == RewardType::Time)
        stock->AddUnlimitedTime(reward.result * kSecondsPerMinute);
    else
        stock->AddFreeNumber(WholeAmount(reward));
}

} // namespace

void HandleReward(const RewardModel& rewardModel)
{
    PlayerSecret& player = playerData();
    const RewardId id = rewardModel.rewardId;
    if (id == RewardId::Live && rewardModel.rewardType == RewardType::Time)
        player.AddInfiniteLifeTimeNoUpdateUI(WholeAmount(rewardModel));
    else if (id == RewardId::Gold)
        player.currencyData->AddCurrency(CurrencyType::Coin, WholeAmount(rewardModel), true);
    else if (id == RewardId::LightningBooster)
        GrantBooster(BoosterId::BonusExp, rewardModel);
    else if (id == RewardId::TimerBooster)
        GrantBooster(BoosterId::BonusTime, rewardModel);
    else if (HelperOf(id) != HelperId::None)
        player.helperData->CollectHelper(HelperOf(id), WholeAmount(rewardModel));
}

void UpdateReward(const RewardModel& rewardModel)
{
    if (rewardModel.rewardId == RewardId::Live)
        Observer::Notify(EventList::GamePlay::LIVES_TO_PLAY_CHANGE);
    else if (rewardModel.rewardId == RewardId::Gold)
        Observer::Notify(EventList::GamePlay::GOLD_CHANGE);
    else if (HelperOf(rewardModel.rewardId) != HelperId::None)
        Observer::Notify(EventList::GamePlay::UPDATE_HELPER_UI);
}

Image& SpawnSpecialObject(const Template& source, SceneObject& holder)
{
    SceneObject& flyer = ObjectPool::Spawn(source, &holder);
    flyer.SetLocalScale(1.f);
    Vec3 centre = gamePlay().uiCamera->ViewportToWorldPoint({0.5f, 0.5f, 0.f});
    centre.z = holder.position().z;
    flyer.SetPosition(centre);
    return flyer.Require<Image>();
}

} // namespace Vexlo::ProgressRewardHelper

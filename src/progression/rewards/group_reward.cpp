/*
 * Puts the view of one reward into its holder: the old view goes back to the pool, another is
 * spawned for the reward's id and loaded, and is then centred.
 */
#include "progression/rewards/group_reward.h"

#include "core/config/game_config.h"
#include "engine/scene/object_pool.h"
#include "progression/rewards/reward_prefab.h"
#include "progression/treasure_hunt/treasure_hunt_progress_config.h"

namespace Vexlo
{

void GroupReward::LoadData(const RewardModel& rewardModel, bool isSmallPrefab)
{
    // Comes before the lookup, so that a reward without a view does not keep the last one's
    // picture.
    for (SceneObject* child : object().children())
        ObjectPool::Recycle(*child);

    const TreasureHuntProgressConfig& views = *config().treasureHuntProgressConfig;
    const RewardId id = rewardModel.rewardId;
    const Template source = isSmallPrefab ? views.GetRewardSmallPrefab(id) : views.GetRewardLargePrefab(id);
    if (!source)
        return;

    SceneObject& view = ObjectPool::Spawn(source, &object());
    view.Require<RewardPrefab>().LoadData(rewardModel);
    RectTransform* rect = view.Get<RectTransform>();
    if (!rect)
        return Log::Error("Missing reward transform while loading data");
    // A pooled view may still carry the placing of its last use.
    rect->SetPivot(Vec2(0.5f));
    rect->SetAnchor(Vec2(0.5f));
    rect->SetAnchoredPosition(Vec2(0.f));
}

} // namespace Vexlo

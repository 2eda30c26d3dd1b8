/*
 * Checks the configuration of the hunt, completes it with art and views, and answers look-ups by
 * index, kind, time and level. The templates and sprites are not part of the loaded record: they
 * stay empty until FindItems and MakeRewardViews have run. Look-ups for milestones and treasure
 * kinds rely on the lists being filled, which Validate requires.
 */
#include "progression/treasure_hunt/treasure_hunt_progress_config.h"

#include "core/random/random_helper.h"
#include "engine/records/asset.h"
#include "gameplay/items/gameplay_item_prefab_config.h"
#include "platform/clock.h"
#include "progression/rewards/reward_layout.h"
#include "progression/rewards/reward_prefab.h"
#include "progression/treasure_hunt/group_treasure_hunt_reward_state.h"

namespace Vexlo
{

void TreasureHuntProgressConfig::Validate() const
{
    // Only the first reward of a milestone is tested, as it is the one that the home widget shows
    // and pays.
    const auto isPayable = [](const RewardProgressModel& tier) {
        return tier.progress >= 1 && !tier.rewardModels.empty() && tier.rewardModels[0].rewardId != RewardId::None;
    };
    Require(!rewardProgressModels.empty() && std::ranges::all_of(rewardProgressModels, isPayable),
            "rewardProgressModels", "needs milestones, each with a progress of 1 or more and a reward");
    Require(totalProgressDayCount >= 1, "totalProgressDayCount", "must be 1 or more");
    Require(!specialItemOrder.empty(), "specialItemOrder", "must name at least one kind");
    // A kind outside the order needs no definition, because GetSpecialObjectId picks from the
    // order alone.
    for (TreasureHunt::SpecialItemID kind : specialItemOrder)
        Require(GetSpecialItemDefinition(kind), "specialItemDefinitions", "has no entry for " + EnumName(kind));
}

void TreasureHuntProgressConfig::FindItems(const GameplayItemPrefabConfig& items)
{
    for (SpecialItemDefinition& treasure : specialItemDefinitions)
    {
        const std::string itemId = TreasureHunt::ItemIdOf(treasure.id);
        const auto item = items.Find(itemId);
        // Definitions before the missing one have been filled by now, so after this error the
        // configuration is only partly complete.
        if (!item)
            throw AssetError("config/treasure_hunt.json", "specialItemDefinitions: there is no item " + itemId);
        treasure.prefabInGame = item->prefab;
        treasure.sprite = item->icon;
    }
}

void TreasureHuntProgressConfig::MakeRewardViews()
{
    // The models are appended, so a second call would store each of them twice.
    for (RewardId id : EnumValues<RewardId>())
        if (id != RewardId::None)
            rewardPrefabModels.push_back({.smallPrefab = RewardViewTemplate(id, RewardPrefab::kSmallSize),
                                          .largePrefab = RewardViewTemplate(id, RewardPrefab::kLargeSize),
                                          .groupRewardStatePrefab = MilestoneRowTemplate(id),
                                          .rewardId = id});
}

RewardPrefabModel TreasureHuntProgressConfig::ViewsOf(RewardId id) const
{
    const auto found = std::ranges::find(rewardPrefabModels, id, &RewardPrefabModel::rewardId);
    // The result is a copy, which lets an unknown id get an empty model instead of a reference to
    // nothing.
    return found == rewardPrefabModels.end() ? RewardPrefabModel() : *found;
}

const SpecialItemDefinition* TreasureHuntProgressConfig::GetSpecialItemDefinition(TreasureHunt::SpecialItemID id) const
{
    const auto found = std::ranges::find(specialItemDefinitions, id, &SpecialItemDefinition::id);
    // The pointer leads into the vector and holds only as long as the vector is not changed.
    return found == specialItemDefinitions.end() ? nullptr : &*found;
}

TreasureHunt::SpecialItemID TreasureHuntProgressConfig::GetSpecialObjectId(int progressTimeCount) const
{
    // The order repeats: with 3 kinds, 7 ended periods give 7 % 3 = 1, the second kind. The
    // minimum of 1 avoids a division by zero; for an empty order, at() throws.
    return specialItemOrder.at(progressTimeCount % std::max<size_t>(specialItemOrder.size(), 1));
}

const RewardProgressModel& TreasureHuntProgressConfig::GetRewardProgressModel(int index) const
{
    // With 5 milestones, index 5 is cut to 4 and a negative index becomes 0. For an empty list,
    // size() - 1 wraps to a huge value and at() throws.
    return rewardProgressModels.at(std::min<size_t>(std::max(index, 0), rewardProgressModels.size() - 1));
}

Platform::TimeSpan TreasureHuntProgressConfig::GetRemainingTime(Platform::DateTime startDateTime) const
{
    return std::max(startDateTime.AddDays(totalProgressDayCount) - Platform::Clock::Now(), Platform::TimeSpan());
}

std::string TreasureHuntProgressConfig::GetUnlockConditionText() const
{
    return fmt::format("Unlock at level {}", unlockLevel);
}

int TreasureHuntProgressConfig::GetSpecialObjectNumber(int level)
{
    if (level <= 10)
        return 0;
    if (level <= 12)
        return 3;
    // Levels 13 to 20 get four. From 21 on the level is the seed, so the number varies between
    // levels without having to be stored.
    return level <= 20 ? 4 : RandomHelper::RangeWithSeed(level, 3, 6);
}

} // namespace Vexlo

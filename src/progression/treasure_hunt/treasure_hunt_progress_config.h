#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "platform/date_time.h"
#include "progression/rewards/reward_progress_model.h"
#include "progression/treasure_hunt/special_item_id.h"

namespace Vexlo
{

struct GameplayItemPrefabConfig;

struct SpecialItemDefinition
{
    Engine::Template prefabInGame;
    Engine::Sprite sprite;
    TreasureHunt::SpecialItemID id = TreasureHunt::SpecialItemID::None;
    float minSize = 1.f;
    float maxSize = 1.f;
    RECORD(SpecialItemDefinition, id, minSize, maxSize)
};

// The views of one kind of reward, for the chests as well.
struct RewardPrefabModel
{
    Engine::Template smallPrefab;
    Engine::Template largePrefab;
    Engine::Template groupRewardStatePrefab;
    RewardId rewardId = RewardId::None;
};

// assets/config/treasure_hunt.json explains each value.
struct TreasureHuntProgressConfig
{
    std::vector<RewardProgressModel> rewardProgressModels;
    std::vector<RewardPrefabModel> rewardPrefabModels;
    std::vector<SpecialItemDefinition> specialItemDefinitions;
    std::vector<TreasureHunt::SpecialItemID> specialItemOrder;
    int unlockLevel = 0;
    int totalProgressDayCount = 0;
    RECORD(TreasureHuntProgressConfig, rewardProgressModels, specialItemDefinitions, specialItemOrder, unlockLevel,
           totalProgressDayCount)

    void Validate() const;
    // Gives each definition the template and the icon of its item.
    void FindItems(const GameplayItemPrefabConfig& items);
    // Fills `rewardPrefabModels`.
    void MakeRewardViews();

    // Empty for a reward without views.
    Engine::Template GetRewardSmallPrefab(RewardId id) const { return ViewsOf(id).smallPrefab; }
    Engine::Template GetRewardLargePrefab(RewardId id) const { return ViewsOf(id).largePrefab; }
    Engine::Template GetRewardStatePrefab(RewardId id) const { return ViewsOf(id).groupRewardStatePrefab; }

    // Null for a kind without one.
    const SpecialItemDefinition* GetSpecialItemDefinition(TreasureHunt::SpecialItemID id) const;
    // The kind that is hunted after that many periods.
    TreasureHunt::SpecialItemID GetSpecialObjectId(int progressTimeCount) const;
    // Past the end, the last milestone.
    const RewardProgressModel& GetRewardProgressModel(int index) const;
    // Never negative.
    Platform::TimeSpan GetRemainingTime(Platform::DateTime startDateTime) const;
    bool IsUnlocked(int level) const { return level >= unlockLevel; }
    std::string GetUnlockConditionText() const;
    // How many treasures a level gets, the same at every play.
    static int GetSpecialObjectNumber(int level);

private:
    RewardPrefabModel ViewsOf(RewardId id) const;
};

} // namespace Vexlo

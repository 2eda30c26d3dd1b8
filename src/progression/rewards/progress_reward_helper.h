#pragma once

#include "core/prelude.h"
#include "engine/canvas/sprite.h"
#include "progression/rewards/reward_progress_model.h"
#include "progression/treasure_hunt/special_item_id.h"

namespace Engine
{
class Image;
class Template;
} // namespace Engine

namespace Vexlo::ProgressRewardHelper
{

// Grants the reward to the player's record. It does not save, and only coins notify their counter.
void HandleReward(const RewardModel& rewardModel);
// Tells the reward's counter that it has arrived.
void UpdateReward(const RewardModel& rewardModel);
// A new image under `holder`, in the middle of the screen.
Image& SpawnSpecialObject(const Template& source, SceneObject& holder);

// The hunt is switched on, the player has reached it, and it still has milestones to give.
bool IsTreasureHuntRunning();

// The item id and the icon of the kind that is hunted now. The icon is empty for a kind without a definition.
std::string GetCurrentSpecialObjectIdInString();
Sprite GetCurrentSpecialObjectSprite();
Sprite GetSpecialObjectSprite(TreasureHunt::SpecialItemID id);

std::string GetSpecialItemIdInString(TreasureHunt::SpecialItemID id);
// The same reading as `TreasureHunt::KindOf`.
TreasureHunt::SpecialItemID GetSpecialItemIdFromString(std::string_view itemId);

} // namespace Vexlo::ProgressRewardHelper

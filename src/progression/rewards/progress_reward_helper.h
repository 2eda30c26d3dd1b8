#pragma once

#include "core/prelude.h"
#include "engine/canvas/sprite.h"
#include "progression/treasure_hunt/special_item_id.h"

namespace Vexlo::ProgressRewardHelper
{

// The hunt is switched on, the player has reached it, and it still has milestones to give.
bool IsTreasureHuntRunning();

// The item id and the icon of the kind that is hunted now. The icon is empty for a kind without a definition.
std::string GetCurrentSpecialObjectIdInString();
Sprite GetCurrentSpecialObjectSprite();
Sprite GetSpecialObjectSprite(TreasureHunt::SpecialItemID id);

std::string GetSpecialItemIdInString(TreasureHunt::SpecialItemID id);
// None for an id that names no treasure.
TreasureHunt::SpecialItemID GetSpecialItemIdFromString(std::string_view itemId);

} // namespace Vexlo::ProgressRewardHelper

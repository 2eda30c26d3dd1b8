#pragma once

#include "tools/levels/bake/placed_item.h"

// Leaving out the parts of a piece that have no room.
namespace Vexlo
{

class Island;

PlacedItems Joined(const std::vector<PlacedItems>& groups);
// The items of a stack must follow one another, from the bottom up.
std::vector<PlacedItems> SplitIntoStacks(const std::vector<PlacedItems>& copies);

// Near the start, where the hole stands and the pickups land.
bool IsInClearing(const PlacedItem& item, const Vec2& start);
// The groups that have room for all their items.
PlacedItems Trimmed(const std::vector<PlacedItems>& groups, const PlacedItems& earlier, const Island& island);

} // namespace Vexlo

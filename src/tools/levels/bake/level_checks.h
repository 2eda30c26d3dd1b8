#pragma once

#include "gameplay/level/level_data.h"
#include "tools/levels/bake/composer.h"

namespace Vexlo
{

struct HoleConfig;

// What makes a composed level fit to play. Each check throws LevelFault, giving positions as the source measures them.
namespace LevelChecks
{

// Every item stands on the island or on another item, touches nothing else, and neither crowds nor hides a bomb.
void CheckPlacement(const PlacedItems& items, const Island& island);
// The objectives fit the bar, there are enough items for them, and the hole can grow large enough to take those.
void CheckObjectives(const std::vector<LevelObjective>& objectives, const PlacedItems& items, const HoleConfig& hole);

// Each item but a bomb lies within reach of the smallest hole that takes it, where the hole can come to that size.
void CheckReach(const PlacedItems& items, const Island& island, const HoleConfig& hole);

// The hole's level once it has taken everything that it can come to take.
int HighestHoleLevel(const PlacedItems& items, const HoleConfig& hole);

} // namespace LevelChecks
} // namespace Vexlo

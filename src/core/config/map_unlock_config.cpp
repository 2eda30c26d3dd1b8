/*
 * Finds the next map to unlock and the progress towards it, relying on a list sorted by level.
 */
#include "core/config/map_unlock_config.h"

#include "engine/records/asset.h"

#include <algorithm>

namespace Vexlo
{

void MapUnlockConfig::Validate() const
{
    const bool isSorted = std::ranges::is_sorted(mapUnlockConfigData, {}, &MapUnlockConfigModel::unlockLevel);
    Engine::Require(isSorted, "mapUnlockConfigData", "must be in increasing order of unlockLevel");
}

const MapUnlockConfigModel* MapUnlockConfig::GetNextMapUnlockModel(int level) const
{
    // The comparison is strict, so a map that opens at the current level counts as unlocked
    // already.
    for (const MapUnlockConfigModel& map : mapUnlockConfigData)
        if (map.unlockLevel > level)
            return &map;
    return nullptr;
}

std::pair<int, int> MapUnlockConfig::GetProcessAndTarget(int level) const
{
    const MapUnlockConfigModel* next = GetNextMapUnlockModel(level);
    if (!next)
        throw std::out_of_range("No map is left to unlock");
    // Progress is measured from the previous unlock, or from level 1 before the first. With
    // unlocks at 5 and 12, level 8 gives {3, 7} and level 3 gives {2, 4}.
    const int previous = next == mapUnlockConfigData.data() ? 1 : std::prev(next)->unlockLevel;
    return {level - previous, next->unlockLevel - previous};
}

} // namespace Vexlo

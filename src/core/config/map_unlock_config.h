#pragma once

#include "engine/records/record.h"

#include <string>
#include <utility>
#include <vector>

namespace Vexlo
{

struct MapUnlockConfigModel
{
    int unlockLevel = 0; // The first level at which the map is open.
    std::string mapIcon; // A name for `Sprite::Load`.
    RECORD(MapUnlockConfigModel, unlockLevel, mapIcon)
};

// The levels at which new maps open, from assets/config/map_unlocks.json.
struct MapUnlockConfig
{
    std::vector<MapUnlockConfigModel> mapUnlockConfigData; // In increasing order of level.
    RECORD(MapUnlockConfig, mapUnlockConfigData)

    void Validate() const;

    // Null from the last unlock on.
    const MapUnlockConfigModel* GetNextMapUnlockModel(int level) const;
    // Levels done and levels needed on the way to the next map. Fails when there is none.
    std::pair<int, int> GetProcessAndTarget(int level) const;
};

} // namespace Vexlo

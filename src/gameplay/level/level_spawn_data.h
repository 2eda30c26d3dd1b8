#pragma once

#include "engine/records/record.h"
#include "gameplay/level/item_data.h"
#include "gameplay/level/placement.h"

namespace Vexlo
{

// One placed copy of an item. The names are short because a level file holds hundreds of these.
struct ItemSpawnData
{
    Position p;
    Rotation r;
    Scale s{1.f, 1.f, 1.f};
    bool kinematic = false; // Held still until it becomes collectable.
    RECORD(ItemSpawnData, p, r, s, kinematic)

    ItemData ToItemData(const std::string& id) const;
};

struct ItemSpawn
{
    std::string id;
    std::vector<ItemSpawnData> listSpawnDatas;
    RECORD(ItemSpawn, id, listSpawnDatas)
};

// The items of a level.
struct LevelSpawnData
{
    std::vector<ItemSpawn> listItemSpawns;
    RECORD(LevelSpawnData, listItemSpawns)
};

} // namespace Vexlo

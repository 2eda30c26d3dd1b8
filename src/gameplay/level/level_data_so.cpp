/*
 * Gives a level asset its parsed ground, always in the asset's own theme, and lets its spawn
 * entries be regrouped by item id.
 */
#include "gameplay/level/level_data_so.h"

#include "gameplay/level/level_data_adapter.h"

#include <algorithm>

namespace Vexlo
{

std::optional<MapData> LevelDataSO::GetMapData() const
{
    if (!mapData)
        return std::nullopt;
    return LevelDataAdapter::GetMapData(theme, mapData->text());
}

std::optional<MapData> LevelDataSO::GetMapData(const std::optional<Engine::TextAsset>& file) const
{
    return file ? LevelDataAdapter::GetMapData(theme, file->text()) : GetMapData();
}

// Entries A, B, A become A, B, with the second A's placements added behind the first's. Ids keep
// the order of their first appearance.
void LevelDataSO::RemakeLevelSpawnData()
{
    std::vector<ItemSpawn> grouped;
    for (const ItemSpawn& spawn : levelSpawnData.listItemSpawns)
    {
        const auto first = std::ranges::find(grouped, spawn.id, &ItemSpawn::id);
        if (first == grouped.end())
            grouped.push_back(spawn);
        else
            std::ranges::copy(spawn.listSpawnDatas, std::back_inserter(first->listSpawnDatas));
    }
    levelSpawnData.listItemSpawns = std::move(grouped);
}

} // namespace Vexlo

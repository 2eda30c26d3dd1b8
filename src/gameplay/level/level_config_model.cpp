/*
 * Reads the items and the ground of the older level form through LevelDataAdapter and converts
 * them to the newer form. CreateLevelDataSO copies levelSpawnData as it stands, so a level whose
 * items are only in the items file needs ConvertToLevelSpawnData first.
 */
#include "gameplay/level/level_config_model.h"

#include "gameplay/level/level_data_adapter.h"

namespace Vexlo
{

std::vector<ItemData> LevelConfigModel::GetItemDataForInstantiate() const
{
    if (!itemInstantiateItemData)
        return {};
    return LevelDataAdapter::GetAllItemData(itemInstantiateItemData->text()).value_or(std::vector<ItemData>());
}

std::optional<MapData> LevelConfigModel::GetMapData() const
{
    // A preset also steps in when there is no ground file. The overloads called here come back to
    // this method only for an empty argument, and both calls pass a filled one, so the two cannot
    // call each other for ever.
    if (presetMapData && (isOverriddenByPreset || !mapData))
        return GetMapData(presetMapData);
    if (mapData)
        return GetMapData(mapData);
    return std::nullopt;
}

std::optional<MapData> LevelConfigModel::GetMapData(const std::optional<Engine::TextAsset>& file) const
{
    return file ? LevelDataAdapter::GetMapData(groundSkin, file->text()) : GetMapData();
}

std::optional<MapData> LevelConfigModel::GetMapData(const std::optional<GroundShapePresetParameters>& preset) const
{
    return preset ? LevelDataAdapter::GetMapData(groundSkin, *preset) : GetMapData();
}

void LevelConfigModel::CloneTo(LevelConfigModel& target) const
{
    // Everything is copied and the target's own three members are put back, so a member added
    // later is cloned without a change here.
    LevelConfigModel clone = *this;
    clone.levelSpawnData = target.levelSpawnData;
    clone.prefabMapData = target.prefabMapData;
    clone.isOverridenByMapPrefab = target.isOverridenByMapPrefab;
    target = std::move(clone);
}

void LevelConfigModel::ConvertToLevelSpawnData(int)
{
    LevelSpawnData converted;
    for (const ItemData& item : GetItemDataForInstantiate())
    {
        const ItemSpawnData placed{item.position, item.eulerAngle, item.localScale, item.isStartKinematic};
        // Equal ids are not merged: three cups give three entries with one spawn each.
        converted.listItemSpawns.push_back({item.itemId, {placed}});
    }
    // Replaces the whole list, so without an items file it ends up empty.
    levelSpawnData = std::move(converted);
}

LevelDataSO LevelConfigModel::CreateLevelDataSO(int) const
{
    LevelDataSO level;
    level.levelSpawnData = levelSpawnData;
    level.mapData = mapData;
    for (const LevelObjective& objective : levelObjectives)
        level.listObjectives.push_back(objective.ToLevelObjectiveData());
    level.time = duration;
    level.theme = groundSkin;
    level.difficulty = type;
    level.mapCenter = mapCenter;
    level.levelBoomData = levelBoomData;
    return level;
}

} // namespace Vexlo

#pragma once

#include "engine/records/asset_ref.h"
#include "engine/scene/template.h"
#include "gameplay/level/ground_shape_preset_parameters.h"
#include "gameplay/level/level_data_so.h"

namespace Vexlo
{

struct LevelDefinition;

// A whole ground as one object. Only the level-making tools place it, and they give the template in code.
struct PrefabMapData
{
    Engine::Template mapPrefab;
    Position pos;
    Rotation rot;
    Scale scale;
    RECORD(PrefabMapData, pos, rot, scale)
};

// The older form of a level, which the level-making tools keep and convert.
struct LevelConfigModel
{
    LevelSpawnData levelSpawnData;
    std::optional<Engine::TextAsset> itemInstantiateItemData; // The items file.
    std::optional<Engine::TextAsset> mapData;                 // The ground file.
    std::optional<PrefabMapData> prefabMapData;
    std::optional<GroundShapePresetParameters> presetMapData;
    std::vector<LevelObjective> levelObjectives;
    int duration = 0; // Seconds.
    int durationSave = 0;
    std::string groundSkin; // The theme's id.
    std::string type;       // "normal" or "breaktime".
    int bombWeight = 0;
    int radioActiveWeight = 0;
    int negativeTimerWeight = 0;
    Engine::Vec3 mapCenter{0.f};
    std::optional<LevelBoomData> levelBoomData;
    Engine::AssetRef<LevelDefinition> levelDefinition;
    bool isOverriddenByPreset = false; // The preset goes before the ground file.
    bool isOverridenByMapPrefab = false;
    RECORD(LevelConfigModel, levelSpawnData, itemInstantiateItemData, mapData, prefabMapData, presetMapData,
           levelObjectives, duration, durationSave, groundSkin, type, bombWeight, radioActiveWeight,
           negativeTimerWeight, mapCenter, levelBoomData, levelDefinition, isOverriddenByPreset, isOverridenByMapPrefab)

    std::vector<ItemData> GetItemDataForInstantiate() const;

    std::optional<MapData> GetMapData() const;
    // Another ground in this level's theme; without one, this level's own.
    std::optional<MapData> GetMapData(const std::optional<Engine::TextAsset>& file) const;
    std::optional<MapData> GetMapData(const std::optional<GroundShapePresetParameters>& preset) const;

    // The target keeps its own spawn list and ground object.
    void CloneTo(LevelConfigModel& target) const;
    // Makes the spawn list from the items file, one entry to an item.
    void ConvertToLevelSpawnData(int levelIndex);
    LevelDataSO CreateLevelDataSO(int levelIndex) const;
};

} // namespace Vexlo

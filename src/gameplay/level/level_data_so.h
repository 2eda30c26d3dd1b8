#pragma once

#include "engine/records/text_asset.h"
#include "gameplay/level/level_boom_data.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/level_spawn_data.h"
#include "gameplay/level/map_data.h"

namespace Vexlo
{

// A level as it is played: one file of assets/levels/.
struct LevelDataSO
{
    LevelSpawnData levelSpawnData;
    std::optional<Engine::TextAsset> mapData; // The ground file.
    std::vector<LevelObjectiveData> listObjectives;
    int time = 0; // Seconds.
    std::string theme;
    std::string difficulty;      // "normal", or "breaktime" for a coin level.
    Engine::Vec3 mapCenter{0.f}; // Where the hole starts.
    std::optional<LevelBoomData> levelBoomData;
    bool isOverriddenByPreset = false;
    bool isOverridenByMapPrefab = false;
    RECORD(LevelDataSO, levelSpawnData, mapData, listObjectives, time, theme, difficulty, mapCenter, levelBoomData,
           isOverriddenByPreset, isOverridenByMapPrefab)

    // Parses the ground anew at each call; nothing without a ground file.
    std::optional<MapData> GetMapData() const;
    // Another ground in this level's theme; without one, this level's own.
    std::optional<MapData> GetMapData(const std::optional<Engine::TextAsset>& file) const;

    void CloneTo(LevelDataSO& target) const { target = *this; }
    // Merges the spawn entries of each item id into the first of them.
    void RemakeLevelSpawnData();
};

} // namespace Vexlo

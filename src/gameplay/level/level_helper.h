#pragma once

#include "core/prelude.h"
#include "gameplay/level/level_data.h"

namespace Vexlo
{

class BaseItem;
class BombItem;
class SpecialObject;
struct GameplayItemPrefabConfig;
struct ItemData;
struct ItemDefinition;
struct ItemSpawn;
struct LevelConfigModel;
struct LevelDataSO;
struct MapData;
struct PrefabConfig;
struct PrefabMapData;
struct ThemeConfig;

// Turns a level asset into scene content under a holder. Every random choice is seeded from the level, so a level
// is the same each time it is played. A configuration that is left out is taken from the configuration root.
namespace LevelHelper
{

using Items = std::vector<Ref<BaseItem>>;
using Bombs = std::vector<Ref<BombItem>>;

// A kind of item that is not known is logged and left out.
Items SpawnAllItem(const std::vector<ItemSpawn>& spawns, SceneObject& holder, int versionItem);
// All at the same place.
Items SpawnBoosterItems(int count, SceneObject& holder, const std::shared_ptr<ItemDefinition>& definition,
                        const ItemData& record);
// The ids of the kinds spawned since the last level was begun, one to a line.
std::string GetAllItemsId();

void SpawnMap(const MapData& map, SceneObject& holder, const ThemeConfig* themes = nullptr);
void CheckMapCorners(const std::vector<SceneObject*>& tiles);

// Each seeded bomb and each treasure is dropped by an item of its own, so there are never more than there are items.
Bombs SpawnAllBomb(const LevelDataSO& asset, const Items& items, SceneObject& holder,
                   const PrefabConfig* prefabs = nullptr);
std::vector<Ref<SpecialObject>> SpawnAllSpecialObject(const Items& items, SceneObject& holder, int level);

LevelData CreateLevelData(const LevelDataSO& asset, int level);

// The same for the level-making tools' records.
Items SpawnAllItem(const std::vector<ItemData>& records, SceneObject& holder, int versionItem);
Items SpawnAllItem(const std::vector<ItemData>& records, SceneObject& holder, const GameplayItemPrefabConfig& kinds,
                   int versionItem);
void SpawnMap(const LevelDataSO& asset, SceneObject& holder, const ThemeConfig* themes = nullptr);
void SpawnMap(const LevelConfigModel& model, SceneObject& holder, const ThemeConfig* themes = nullptr);
void SpawnMap(const PrefabMapData& map, SceneObject& holder);
Bombs SpawnAllBomb(const LevelConfigModel& model, const Items& items, SceneObject& holder,
                   const PrefabConfig* prefabs = nullptr);
LevelData CreateLevelData(const LevelConfigModel& model, int level);

} // namespace LevelHelper
} // namespace Vexlo

/*
 * Spawns a level's items from pooled prefabs and sets up the data the level runs on. Each item
 * goes through SpawnItem, which loads its record and notes its id in a set kept in the run state.
 * Both full spawns empty that set first, while booster items add to it, so GetAllItemsId covers
 * the level and its boosters together.
 */
#include "gameplay/level/level_helper.h"

#include "core/config/game_config.h"
#include "engine/scene/object_pool.h"
#include "gameplay/items/coin_item.h"
#include "gameplay/items/gameplay_item_prefab_config.h"
#include "gameplay/level/level_config_model.h"
#include "platform/run_state.h"

namespace Vexlo::LevelHelper
{
namespace
{

struct SpawnedKinds
{
    std::set<std::string> itemIds;
};

std::set<std::string>& itemIds()
{
    return Platform::RunState<SpawnedKinds>().itemIds;
}

// Null, with a word in the log, for a kind that cannot be built.
std::shared_ptr<ItemDefinition> FindBuildable(const GameplayItemPrefabConfig& kinds, const std::string& id, int version)
{
    // A definition without a prefab is refused just like a missing one; the log tells the two
    // apart.
    std::shared_ptr<ItemDefinition> definition = kinds.Find(id, version);
    if (definition && definition->GetPrefab())
        return definition;
    Log::Error("Cant find {} with id: {}", definition ? "prefab" : "item definition", id);
    return nullptr;
}

BaseItem& SpawnItem(const std::shared_ptr<ItemDefinition>& definition, const ItemData& record, SceneObject& holder)
{
    SceneObject& object = ObjectPool::Spawn(definition->prefab, &holder);
    const bool isCoin = definition->id == "Coin_Small" || definition->id == "Coin_Medium";
    // Has to come before GetOrAdd, which would otherwise give a bare coin prefab a plain BaseItem.
    // A coin that already has an item component keeps it.
    if (isCoin && !object.Get<BaseItem>())
        object.Add<CoinItem>();
    BaseItem& item = object.GetOrAdd<BaseItem>();
    item.LoadData(record, definition);
    itemIds().insert(record.itemId);
    return item;
}

} // namespace

Items SpawnAllItem(const std::vector<ItemSpawn>& spawns, SceneObject& holder, int versionItem)
{
    itemIds().clear();
    Items items;
    // The definition is looked up once for each entry and shared by its placements, so an unknown
    // kind is logged once per entry. The overload for ItemData records looks it up for every
    // record.
    for (const ItemSpawn& spawn : spawns)
        if (const auto definition = FindBuildable(*config().itemPrefabConfig, spawn.id, versionItem))
            for (const ItemSpawnData& placed : spawn.listSpawnDatas)
                items.emplace_back(SpawnItem(definition, placed.ToItemData(spawn.id), holder));
    return items;
}

Items SpawnAllItem(const std::vector<ItemData>& records, SceneObject& holder, int versionItem)
{
    return SpawnAllItem(records, holder, *config().itemPrefabConfig, versionItem);
}

Items SpawnAllItem(const std::vector<ItemData>& records, SceneObject& holder, const GameplayItemPrefabConfig& kinds,
                   int versionItem)
{
    itemIds().clear();
    Items items;
    for (const ItemData& record : records)
        if (const auto definition = FindBuildable(kinds, record.itemId, versionItem))
            items.emplace_back(SpawnItem(definition, record, holder));
    return items;
}

Items SpawnBoosterItems(int count, SceneObject& holder, const std::shared_ptr<ItemDefinition>& definition,
                        const ItemData& record)
{
    Items items;
    // A definition that is missing or has no prefab gives an empty list without a word in the log,
    // unlike the level spawns.
    if (definition && definition->GetPrefab())
        for (int i = 0; i < count; ++i)
            items.emplace_back(SpawnItem(definition, record, holder));
    return items;
}

std::string GetAllItemsId()
{
    std::string lines;
    // The set holds each id once and in sorted order, so spawning B, A, B gives "A", then "B",
    // each followed by a line break.
    for (const std::string& id : itemIds())
        lines += id + "\n";
    return lines;
}

LevelData CreateLevelData(const LevelDataSO& asset, int level)
{
    LevelData data;
    // The goals are copies, so counting them down in play leaves the asset as it was.
    for (const LevelObjectiveData& objective : asset.listObjectives)
        data.levelObjectives.push_back(objective.ToLevelObjective());
    data.time = static_cast<float>(asset.time);
    // Any difficulty other than exactly "breaktime" makes a normal level, an empty one included.
    data.levelType = asset.difficulty == "breaktime" ? LevelType::Coin : LevelType::Normal;
    data.level = level;
    return data;
}

LevelData CreateLevelData(const LevelConfigModel& model, int level)
{
    return CreateLevelData(model.CreateLevelDataSO(level), level);
}

} // namespace Vexlo::LevelHelper

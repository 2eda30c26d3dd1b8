/*
 * Gathers the item ids that the edited levels place, and lays out a range of them as a grid of
 * items. There are two lists, one for each item version group, and the game's item version decides
 * which one spawning reads. The editor's actions replace a list as a whole; spawning leaves both
 * unchanged.
 */
#include "tools/testers/gameplay_debug_config.h"

#include "core/config/game.h"
#include "engine/records/asset.h"
#include "gameplay/items/gameplay_item_prefab_config.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_config_model.h"
#include "gameplay/level/level_helper.h"

namespace Vexlo
{
namespace
{

// The set answers only whether an id is used; the result follows the order of `definitions`. An id
// that a level uses but no definition has is therefore left out.
std::vector<std::string> UsedIds(const LevelConfig& levels, const GameplayItemPrefabConfig::Definitions& definitions)
{
    std::set<std::string> used;
    for (const auto& level : levels.levelConfigDataEdited)
        if (const std::shared_ptr<LevelConfigModel> model = level.Load())
            for (const ItemData& item : model->GetItemDataForInstantiate())
                used.insert(item.itemId);

    std::vector<std::string> ids;
    for (const auto& definition : definitions)
        if (used.contains(definition->id))
            ids.push_back(definition->id);
    return ids;
}

} // namespace

void GameplayDebugConfig::Validate() const
{
    // SpawnDebugObject divides by `columns`, so zero must not get through.
    Require(columns > 0, "columns", "must be at least 1");
}

const std::vector<std::string>& GameplayDebugConfig::activeList() const
{
    return game().itemVersion == 0 ? itemDefinitionsInLevelConfig : itemDefinitionsReskinInLevelConfig;
}

void GameplayDebugConfig::SpawnDebugObject(int start, int end, SceneObject& holder) const
{
    std::vector<ItemData> grid;
    for (int index = std::max(start, 0); index < end && index < std::ssize(activeList()); ++index)
    {
        // Cells count from the first item spawned, not from the list's start, so a range from 100
        // also begins at `startPosition`. With 5 columns and the default offset, cell 7 is column
        // 2, row 1: 10 along x, 5 along z.
        const int cell = static_cast<int>(grid.size());
        const Vec3 position = startPosition + gridOffset * Vec3(cell % columns, 0, cell / columns);
        grid.push_back({.itemId = activeList()[index], .position = position, .isStartKinematic = true});
    }
    LevelHelper::SpawnAllItem(grid, holder, game().itemVersion);
}

void GameplayDebugConfig::GetItemDefinitionsInLevelConfig(const LevelConfig& levels,
                                                          const GameplayItemPrefabConfig& items)
{
    itemDefinitionsInLevelConfig = UsedIds(levels, items.listItemDefinition);
}

void GameplayDebugConfig::GetItemDefinitionsInLevelConfigReskin(const LevelConfig& levels,
                                                                const GameplayItemPrefabConfig& items)
{
    itemDefinitionsReskinInLevelConfig = UsedIds(levels, items.listItemDefinitionReskin);
}

} // namespace Vexlo

#pragma once

#include "core/config/base_config.h"
#include "engine/records/record.h"

namespace Vexlo
{

struct GameplayItemPrefabConfig;
struct LevelConfig;

// The kinds of item that the levels use, and how to lay them out as a grid for a tester to look at.
struct GameplayDebugConfig : BaseConfig
{
    static constexpr std::string_view kAssetName = "config/gameplay_debug.json";

    // Item ids, in the order of the item configuration.
    std::vector<std::string> itemDefinitionsInLevelConfig;
    std::vector<std::string> itemDefinitionsReskinInLevelConfig;
    Vec3 startPosition{0.f};
    Vec3 gridOffset{5.f, 0.f, 5.f}; // World units between columns (x) and between rows (z).
    int columns = 5;

    RECORD(GameplayDebugConfig, itemDefinitionsInLevelConfig, itemDefinitionsReskinInLevelConfig, startPosition,
           gridOffset, columns)

    void Validate() const;

    // That of the game's item version.
    const std::vector<std::string>& activeList() const;
    // The kinds from `start` up to, not including, `end`; a range past the list's end is cut to it.
    void SpawnDebugObject(int start, int end, SceneObject& holder) const;

    // The editor's actions, which rebuild the two lists from the edited levels.
    void GetItemDefinitionsInLevelConfig(const LevelConfig& levels, const GameplayItemPrefabConfig& items);
    void GetItemDefinitionsInLevelConfigReskin(const LevelConfig& levels, const GameplayItemPrefabConfig& items);
    void LogItemIds() const {}
};

} // namespace Vexlo

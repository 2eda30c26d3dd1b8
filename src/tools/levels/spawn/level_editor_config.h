#pragma once

#include "core/config/base_config.h"
#include "gameplay/items/gameplay_item_prefab_config.h"
#include "gameplay/items/item_definition.h"
#include "gameplay/prototype/game_settings.h"

// The records that level editors keep.
namespace Vexlo
{

namespace Editor
{
// An item as an editor lists it; not the placement record of the same name.
struct ItemData
{
    std::string id;
    Template prefab;
    Sprite icon;
};
} // namespace Editor

struct ItemListLevel
{
    std::vector<Editor::ItemData> itemList;
};

struct LevelEditorConfig : BaseConfig
{
    LevelListParameters gameLevelParameters;
    std::shared_ptr<const GameplayItemPrefabConfig> itemPrefabConfig;
    std::vector<ItemListLevel> itemListLevel;
    std::vector<ItemListLevel> itemListTargetLevel;
    std::vector<Editor::ItemData> itemDatas;
    std::vector<Editor::ItemData> itemTargetDatas;
    std::vector<Editor::ItemData> itemTargetDatasTrack;
    std::vector<Sprite> itemIconList;
};

// One item of a bulk import.
struct ItemMapping
{
    std::string id;
    std::string prefabName;
    SpecialItemID specialItemId{};
    int level = 0;
    int overrideLevel = 0;
    int xp = 0;
    bool startAsKinematic = false;
    bool canBeGoal = false;
    bool ignoreInCalculations = false;
    GameSettings::FallingItemSetType fallingItemSetType{};
    PhysicFallingItemType physicFallingItemType{};
};

// One swap of a bulk replacement.
struct ItemIdConfig
{
    std::string OriginalID;
    std::string NewID;
};

// The titles under which the tools' actions are listed.
namespace LevelPresetEditorConstants
{
inline constexpr std::string_view SETUP = "Setup";
inline constexpr std::string_view EDIT = "Edit";
inline constexpr std::string_view REFERENCES_AND_CONFIG = "References And Config";
} // namespace LevelPresetEditorConstants

namespace LevelEditorConstants
{
inline constexpr std::string_view LEVEL_AND_THEME = "Levels And Themes";
inline constexpr std::string_view SPAWN_ITEMS = "Spawn Items";
inline constexpr std::string_view REPLACE_ITEMS = "Replace Items";
inline constexpr std::string_view ITEM_EXP = "Items Exp";
inline constexpr std::string_view MAP = "Map";
inline constexpr std::string_view BOMB = "Bomb";
inline constexpr std::string_view OBJECTIVES = "Objectives";
inline constexpr std::string_view REFERENCES_AND_CONFIG = "References And Config";
inline constexpr std::string_view CREATIVE = "Creative";
} // namespace LevelEditorConstants

} // namespace Vexlo

#pragma once

#include "engine/scene/template.h"
#include "gameplay/prototype/game_settings.h"
#include "progression/treasure_hunt/special_item_id.h"

#include <map>

namespace Vexlo
{

// An item of the prototype's model. The game's own are `ItemDefinition`s.
struct FallingItemDefinition
{
    std::string id;
    TreasureHunt::SpecialItemID itemId{};
    Engine::Sprite icon;
    Engine::Template icon3DPrefab;
    Engine::Ref<Engine::Component> iconSDF;
    int level = 0;
    int overrideLevel = 0;
    int xp = 0;
    bool startAsKinematic = false;
    bool canBeGoal = false;
    bool ignoreInCalculations = false;
    GameSettings::FallingItemSetType setType{};
    PhysicFallingItemType physicsType{};
};

struct FallingItemList
{
    std::vector<FallingItemDefinition> itemDefinitions;
    std::map<std::string, FallingItemDefinition> _fallingItemDefinitionsMap;

    const std::vector<FallingItemDefinition>& ItemDefinitions() const { return itemDefinitions; }

    // The prototype's look-ups were retired: the map is never filled and nothing is found.
    int ItemsCount() const { return 0; }
    void MapItemDefinitions() {}
    const FallingItemDefinition* GetDefinitionAt(int /*index*/) const { return nullptr; }
    const FallingItemDefinition* GetDefinitionWithID(std::string_view /*id*/) const { return nullptr; }
};

} // namespace Vexlo

#pragma once

#include "gameplay/items/item_definition.h"

namespace Vexlo
{

// Every kind of item, in its normal and its reskinned look.
struct GameplayItemPrefabConfig
{
    using Definitions = std::vector<std::shared_ptr<ItemDefinition>>;

    Definitions listItemDefinition;
    Definitions listItemDefinitionReskin;
    // For the level-making tools.
    std::string _folderPath;
    std::string outputFolder;
    std::string prefabFolder;

    // Version 0 is the normal look, and any other the reskinned.
    const Definitions& GetListItemDefinition(int version) const;
    // The first with that id, or null.
    std::shared_ptr<ItemDefinition> Find(std::string_view id, int version = 0) const;
    // In the normal look; empty for an unknown id.
    Template GetItemPrefab(std::string_view id) const;
};

} // namespace Vexlo

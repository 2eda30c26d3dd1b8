/*
 * Looks item definitions up by id in one of two lists, with a linear search in which the first
 * match wins.
 */
#include "gameplay/items/gameplay_item_prefab_config.h"

namespace Vexlo
{

const GameplayItemPrefabConfig::Definitions& GameplayItemPrefabConfig::GetListItemDefinition(int version) const
{
    return version == 0 ? listItemDefinition : listItemDefinitionReskin;
}

std::shared_ptr<ItemDefinition> GameplayItemPrefabConfig::Find(std::string_view id, int version) const
{
    for (const auto& definition : GetListItemDefinition(version))
        if (definition->id == id)
            return definition;
    return nullptr;
}

Template GameplayItemPrefabConfig::GetItemPrefab(std::string_view id) const
{
    // Searches version 0, so an id found only in the reskinned list gives an empty template.
    const auto definition = Find(id);
    return definition ? definition->GetPrefab() : Template();
}

} // namespace Vexlo

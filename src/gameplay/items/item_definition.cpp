/*
 * Logs a warning for a missing prefab but still returns it, empty.
 */
#include "gameplay/items/item_definition.h"

namespace Vexlo
{

const Template& ItemDefinition::GetPrefab() const
{
    if (!prefab)
        Log::Warning("{} missing prefab", id);
    return prefab;
}

} // namespace Vexlo

#pragma once

#include "gameplay/items/gameplay_item_prefab_config.h"

namespace Vexlo
{

// A definition and a template for every kind in the item catalog. Meshes, shapes and icons are made when first used.
// The template of a treasure has no item component: the hunt adds its own.
GameplayItemPrefabConfig LoadItemPrefabConfig();

} // namespace Vexlo

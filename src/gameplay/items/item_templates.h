#pragma once

#include "gameplay/items/gameplay_item_prefab_config.h"

namespace Vexlo
{

// A definition and a template for every kind in the item catalog. Meshes, shapes and icons are made when first used.
GameplayItemPrefabConfig LoadItemPrefabConfig();

} // namespace Vexlo

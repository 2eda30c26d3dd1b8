#pragma once

#include "gameplay/items/base_item.h"
#include "gameplay/items/gameplay_item_prefab_config.h"

// What the level-making tools do to scene objects. They use no pool.
namespace Vexlo::EditorObjects
{

// An instance of the template with an item component, loaded with the record and the definition of its id.
BaseItem& CreateItem(const Template& prefab, SceneObject* parent, const GameplayItemPrefabConfig& kinds,
                     const ItemData& record);

// The tools run no frames, so the object leaves its place now and not only at the frame's end.
void DestroyAtOnce(SceneObject& object);

} // namespace Vexlo::EditorObjects

/*
 * Creates loaded items from templates, and takes objects out of the scene by switching them off
 * and unparenting them before Destroy.
 */
#include "tools/levels/spawn/editor_objects.h"

namespace Vexlo::EditorObjects
{

BaseItem& CreateItem(const Template& prefab, SceneObject* parent, const GameplayItemPrefabConfig& kinds,
                     const ItemData& record)
{
    // A template without a BaseItem gets one here.
    BaseItem& item = Instantiate(prefab, parent).GetOrAdd<BaseItem>();
    item.LoadData(record, kinds.Find(record.itemId));
    return item;
}

void DestroyAtOnce(SceneObject& object)
{
    object.SetActive(false);
    object.SetParent(nullptr);
    object.Destroy();
}

} // namespace Vexlo::EditorObjects

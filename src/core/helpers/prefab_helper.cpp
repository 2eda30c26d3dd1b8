#include "core/helpers/prefab_helper.h"

#include "engine/canvas/image.h"
#include "engine/scene/object_pool.h"

namespace Vexlo::PrefabHelper
{

void SetUpPrefab(const Template& prefab, int initNumber)
{
    if (prefab)
        ObjectPool::Prepare(prefab, initNumber);
    else
        Log::Info("prefab is null");
}

SceneObject& Clone(const Template& prefab, SceneObject* parent)
{
    return ObjectPool::Spawn(prefab, parent);
}

SceneObject& CloneTransform(const Template& prefab)
{
    return Clone(prefab);
}

RectTransform& CloneRectTransform(const Template& prefab, SceneObject* parent)
{
    return Clone(prefab, parent).Require<RectTransform>();
}

Image& CloneRenderer(const Template& prefab)
{
    return Clone<Image>(prefab);
}

void Destroy(SceneObject& instance)
{
    ObjectPool::Recycle(instance);
}

} // namespace Vexlo::PrefabHelper

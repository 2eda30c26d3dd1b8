#pragma once

#include "core/prelude.h"
#include "engine/scene/template.h"

namespace Engine
{
class Image;
class RectTransform;
} // namespace Engine

namespace Vexlo::PrefabHelper
{

// Builds `initNumber` instances ahead of need.
void SetUpPrefab(const Template& prefab, int initNumber = 0);

SceneObject& Clone(const Template& prefab, SceneObject* parent = nullptr);

template <class T>
T& Clone(const Template& prefab)
{
    return Clone(prefab).Require<T>();
}

// An instance from the pool always starts as its template does, so there is no place, rectangle or sprite to copy.
SceneObject& CloneTransform(const Template& prefab);
RectTransform& CloneRectTransform(const Template& prefab, SceneObject* parent);
Image& CloneRenderer(const Template& prefab);

// Gives the instance back to the pool.
void Destroy(SceneObject& instance);

} // namespace Vexlo::PrefabHelper

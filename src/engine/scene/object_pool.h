#pragma once

#include "engine/scene/template.h"

// Hands out short-lived objects and takes them back. A used object is never handed out again: building one
// costs microseconds, and so nothing of its last life can come back, and no old handle can reach it.
namespace Engine::ObjectPool
{

// Builds instances ahead, switched off, until `count` are waiting.
void Prepare(const Template& source, int count);

// An instance exactly as the template describes it.
SceneObject& Spawn(const Template& source, SceneObject* parent = nullptr);
// The same, at a place relative to its parent.
SceneObject& Spawn(const Template& source, SceneObject* parent, const Vec3& position,
                   const Quat& rotation = kNoRotation);

// Switches the object off and takes it from its parent; its handles go empty at the end of the frame.
void Recycle(SceneObject& object);

} // namespace Engine::ObjectPool

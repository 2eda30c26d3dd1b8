#pragma once

#include "core/prelude.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"

namespace Engine
{
class Camera;
}

namespace Vexlo::TransformExtension
{

// Gives the rectangle that width and the sprite's shape. Does nothing for an empty sprite.
void ForceToWidth(RectTransform& rect, const Sprite& sprite, float width);

// Where `cam3D` sees a place of the world, in the space of a rectangle that `cam2D` looks at square on.
Vec2 GetLocalAnchorPos(const Vec3& position, const RectTransform& parentTransform, const Camera& cam3D,
                       const Camera& cam2D);

// The children go at the end of the frame.
void ClearAllChild(SceneObject& part);

} // namespace Vexlo::TransformExtension

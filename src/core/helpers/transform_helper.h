#pragma once

#include "core/prelude.h"
#include "engine/canvas/sprite.h"

namespace Vexlo::TransformHelper
{

// Each replaces one coordinate, or one Euler angle in the world.
void SetX(SceneObject& part, float x);
void SetY(SceneObject& part, float y);
void SetZ(SceneObject& part, float z);
void SetLocalX(SceneObject& part, float x);
void SetLocalY(SceneObject& part, float y);
void SetLocalZ(SceneObject& part, float z);
void SetRotateX(SceneObject& part, float angle);
void SetRotateY(SceneObject& part, float angle);

// One frame's turn towards the angles (0, 0, angleZ); call it at every frame to get there.
void SetRotateZ(SceneObject& part, float angleZ);

// The size of `width` by `height` cells with gaps between them; `space` is a gap as a share of a cell.
Vec3 GetSizeGridsFit(const Vec2& gridSize, int width, int height, float space);
// The scale at which the sprite, turned by `angleZ`, covers those cells.
Vec3 GetScaleSpriteFit(const Sprite& sprite, const Vec2& gridSize, int width, int height, float space, float angleZ);

} // namespace Vexlo::TransformHelper

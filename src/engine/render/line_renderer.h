#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/drawable.h"

namespace Engine
{

// Adds a straight band that faces the camera. The width is in world units.
void AddLineSegment(RenderFrame& frame, const Vec3& from, const Vec3& to, float width, const Color& color);

// A line through points of the world.
class LineRenderer : public Drawable
{
public:
    std::vector<Vec3> positions;
    float width = 0.1f; // world units
    Color color = kWhite;

    void Draw(RenderFrame& frame) override;
};

} // namespace Engine

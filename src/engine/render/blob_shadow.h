#pragma once

#include "engine/math/shapes.h"
#include "engine/render/draw_list.h"

namespace Engine
{

// A soft ellipse on the floor that stands in for a thing's shadow, at two triangles whatever the thing.
struct BlobShadow
{
    Vec3 center{0.f};
    Vec3 firstAxis{0.f};
    Vec3 secondAxis{0.f};
    float strength = 0.f; // 0 to 1

    // The shadow of the ellipsoid that fills the box. It pales with height and vanishes below the floor.
    static BlobShadow Of(const Bounds& localBounds, const Mat4& localToWorld);

    float radius() const { return glm::length(firstAxis) + glm::length(secondAxis); }
    void AddTo(DrawList3D& list) const;
};

} // namespace Engine

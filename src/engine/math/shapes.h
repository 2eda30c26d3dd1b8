/*
 * Plain value types for areas, boxes and rays, with areas and boxes held as two corner points that
 * are not checked on creation. A `max` below its `min` is allowed and means empty, which
 * `Intersection` relies on for areas that don't meet and `Nothing` for a box still to be filled.
 * Both overlap tests are strict, so shapes that merely touch don't overlap.
 */
#pragma once

#include "engine/math/math.h"

namespace Engine
{

struct Rect
{
    Vec2 min;
    Vec2 max;

    static Rect Around(const Vec2& center, const Vec2& size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    // The upper edges are left out, so of two areas side by side just one holds a point on their
    // border.
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).isEmpty(); }
    bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds
{
    Vec3 min;
    Vec3 max;

    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size / 2.f, center + size / 2.f}; }
    // Holds no point, so that the first `Include` decides.
    static Bounds Nothing() { return {Vec3(INFINITY), Vec3(-INFINITY)}; }

    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) / 2.f; }

    bool Contains(const Vec3& point) const { return glm::clamp(point, min, max) == point; }
    bool Overlaps(const Bounds& other) const
    {
        return glm::all(glm::lessThan(glm::max(min, other.min), glm::min(max, other.max)));
    }

    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    void Include(const Vec3& point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    // The smallest box that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const
    {
        // Absolute values add up how far the three sides reach along an axis: a size of (2, 4, 6)
        // turned 90 degrees about z becomes (4, 2, 6).
        const glm::mat3 reach(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
        return Around(matrix * Vec4(center(), 1.f), reach * size());
    }
};

struct Ray
{
    Vec3 origin;
    Vec3 direction;

    // `distance` counts lengths of `direction`, which nothing here normalizes.
    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace Engine

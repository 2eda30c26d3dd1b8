#pragma once

#include "engine/math/math.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine
{
namespace Simulation
{
struct Solid;
}

// The form of a collider, in the units of its object. It never changes and is cheap to copy. Copies share their
// geometry at each scale, so give all objects of one kind copies of one shape.
class CollisionShape
{
public:
    // A shape of nothing.
    CollisionShape() = default;

    static CollisionShape Box(Vec3 size, Vec3 center = Vec3(0.f));
    // Stays round under an uneven scale: it takes the largest of the three.
    static CollisionShape Sphere(float radius, Vec3 center = Vec3(0.f));
    // Upright; the height includes both caps.
    static CollisionShape Capsule(float radius, float height, Vec3 center = Vec3(0.f));
    // Upright. It is a many-sided prism, so on its side it rolls a little way and then lies still.
    static CollisionShape Cylinder(float radius, float height, Vec3 center = Vec3(0.f));
    // The hull of the points; fails when they enclose no volume.
    static CollisionShape Convex(std::span<const Vec3> points);
    // Several shapes that count as one collider. Wells cannot be joined.
    static CollisionShape Compound(std::span<const CollisionShape> shapes);

    // Level ground at y = 0 with a round shaft in it, for bodies that overlap the opening. It stays upright, and
    // casts do not see it. Moved, its top slips away under what it carries, while its wall sweeps along what is inside.
    static CollisionShape Well(float radius, float depth);

    bool empty() const { return m_Data == nullptr; }

    std::shared_ptr<const Simulation::Solid> AtScale(Vec3 scale) const;

private:
    struct Data;

    explicit CollisionShape(Data data);

    std::shared_ptr<Data> m_Data;
};
} // namespace Engine

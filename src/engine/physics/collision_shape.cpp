/*
 * Describes shapes as lists of primitives, or as the size of a well, and builds solids from them
 * on demand. The factories only record points, radii and shared polyhedra; `AtScale` does the
 * building, once the scale is known. Copies of a shape point to the same data, so a solid built
 * for one is found by the others.
 */
#include "engine/physics/collision_shape.h"

#include "engine/physics/simulation/solid.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
using namespace Simulation;

struct CollisionShape::Data
{
    struct Scaled
    {
        Vec3 scale;
        // Weak, so that the list does not keep a solid alive once its last user has let go of it.
        std::weak_ptr<const Solid> solid;
    };

    std::vector<Primitive> primitives = {};
    std::optional<WellSize> well = {};
    std::vector<Scaled> inUse = {};
};

namespace
{
// Unit polyhedra are the same for every box and cylinder, and building one is the costly part.
Primitive Stretched(std::shared_ptr<const Polyhedron> unit, Vec3 size, Vec3 center)
{
    std::vector<Vec3> points;
    for (const Vec3& vertex : unit->vertices)
        points.push_back(center + vertex * size);
    return {.points = std::move(points), .topology = std::move(unit)};
}
} // namespace

CollisionShape::CollisionShape(Data data) : m_Data(std::make_shared<Data>(std::move(data))) {}

CollisionShape CollisionShape::Box(Vec3 size, Vec3 center)
{
    return CollisionShape({.primitives = {Stretched(Polyhedron::UnitBox(), size, center)}});
}

CollisionShape CollisionShape::Sphere(float radius, Vec3 center)
{
    return CollisionShape({.primitives = {Primitive{.points = {center}, .radius = radius}}});
}

CollisionShape CollisionShape::Capsule(float radius, float height, Vec3 center)
{
    // From the centre to the middle of a cap. Radius 0.5 and height 2 give 0.5; with height 1 the
    // caps meet at 0 and a sphere is left.
    const Vec3 toCap(0.f, height / 2 - radius, 0.f);
    if (toCap.y <= 0.f)
        return Sphere(radius, center);
    return CollisionShape({.primitives = {Primitive{.points = {center - toCap, center + toCap}, .radius = radius}}});
}

CollisionShape CollisionShape::Cylinder(float radius, float height, Vec3 center)
{
    // The prism is stretched by its full width, so radius 0.5 and height 2 give (1, 2, 1).
    const Vec3 size(2 * radius, height, 2 * radius);
    return CollisionShape({.primitives = {Stretched(Polyhedron::UnitPrism(), size, center)}});
}

CollisionShape CollisionShape::Convex(std::span<const Vec3> points)
{
    return CollisionShape({.primitives = {Stretched(Polyhedron::HullOf(points), Vec3(1.f), Vec3(0.f))}});
}

CollisionShape CollisionShape::Compound(std::span<const CollisionShape> shapes)
{
    Data joined;
    for (const CollisionShape& shape : shapes)
    {
        if (shape.empty())
            continue;
        if (shape.m_Data->well)
            throw std::invalid_argument("A well cannot be part of a compound shape");
        // Copies the points but shares the polyhedra. The joined shape starts its own list of
        // solids.
        std::ranges::copy(shape.m_Data->primitives, std::back_inserter(joined.primitives));
    }
    return joined.primitives.empty() ? CollisionShape() : CollisionShape(std::move(joined));
}

CollisionShape CollisionShape::Well(float radius, float depth)
{
    return CollisionShape({.well = WellSize{radius, depth}});
}

std::shared_ptr<const Solid> CollisionShape::AtScale(Vec3 scale) const
{
    if (empty())
        return nullptr;

    // This must come before the search: an expired entry with the right scale would otherwise be
    // found and yield null.
    std::erase_if(m_Data->inUse, [](const Data::Scaled& entry) { return entry.solid.expired(); });
    // Scales must match exactly; one that differs by a rounding error gets a solid of its own.
    if (const auto known = std::ranges::find(m_Data->inUse, scale, &Data::Scaled::scale); known != m_Data->inUse.end())
        return known->solid.lock();

    auto solid = std::make_shared<const Solid>(m_Data->well ? Solid::Build(*m_Data->well, scale)
                                                            : Solid::Build(m_Data->primitives, scale));
    m_Data->inUse.push_back({scale, solid});
    return solid;
}
} // namespace Engine

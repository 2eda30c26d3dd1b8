#pragma once

#include "engine/math/shapes.h"
#include "engine/physics/simulation/polyhedron.h"
#include "engine/physics/simulation/pose.h"

#include <optional>

namespace Engine::Simulation
{
// A convex piece of a shape before scaling: a polyhedron, or without one a ball round a point or a segment.
struct Primitive
{
    std::vector<Vec3> points;
    std::shared_ptr<const Polyhedron> topology = {};
    float radius = 0.f;
};

// A convex piece at its real size: everything within `radius` of the hull of `core`. Polyhedra get a small radius
// too, which rounds their edges, so that they tip smoothly and their cores seldom overlap.
struct Convex
{
    std::vector<Vec3> core;
    std::shared_ptr<const Polyhedron> topology; // none for a sphere or a capsule
    std::vector<Vec3> faceNormals;
    float radius = 0.f;

    std::span<const Polyhedron::Edge> edges() const;
    Bounds BoundsAt(const Pose& pose) const;
};

struct WellSize
{
    float radius;
    float depth;
};

// A collision shape at one scale.
struct Solid
{
    std::vector<Convex> pieces;
    std::optional<WellSize> well;

    static Solid Build(std::span<const Primitive> primitives, Vec3 scale);
    static Solid Build(WellSize well, Vec3 scale);

    Bounds BoundsAt(const Pose& pose) const;
};
} // namespace Engine::Simulation

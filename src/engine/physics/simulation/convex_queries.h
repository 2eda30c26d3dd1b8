#pragma once

#include "engine/physics/simulation/solid.h"

namespace Engine::Simulation
{
struct PlacedConvex
{
    const Convex& shape;
    const Pose& pose;
};

// Where two surfaces are nearest. The point lies on the second and the normal points away from it.
struct Proximity
{
    Vec3 point;
    Vec3 normal;
    float distance; // negative in an overlap
};

// Nothing when the pieces are farther apart than `reach`.
std::optional<Proximity> FindProximity(PlacedConvex a, PlacedConvex b, float reach);

// Cheaper than the above when the pieces overlap deeply.
bool Intersect(PlacedConvex a, PlacedConvex b);

// Moves a ball (of radius 0 for a ray) along a unit direction to its first touch; `distance` is how far it went.
// A ball that starts inside the piece does not hit it. A ray meets a polyhedron without its rounded edges.
std::optional<Proximity> CastBall(Vec3 origin, Vec3 direction, float radius, float maxDistance, PlacedConvex target);
} // namespace Engine::Simulation

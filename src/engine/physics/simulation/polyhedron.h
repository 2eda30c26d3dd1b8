#pragma once

#include "engine/math/math.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine::Simulation
{
// A convex polyhedron: which vertices make its edges and its faces.
struct Polyhedron
{
    struct Edge
    {
        int from;
        int to;
    };

    std::vector<Vec3> vertices;
    std::vector<Edge> edges;
    std::vector<std::vector<int>> faces; // each goes round its outline

    static std::shared_ptr<const Polyhedron> HullOf(std::span<const Vec3> points);

    // Both fill the cube from -0.5 to 0.5.
    static std::shared_ptr<const Polyhedron> UnitBox();
    static std::shared_ptr<const Polyhedron> UnitPrism();
};
} // namespace Engine::Simulation

#pragma once

#include "engine/math/color.h"
#include "engine/math/shapes.h"

#include <cstdint>
#include <vector>

namespace Engine
{

struct MeshVertex
{
    Vec3 position{};
    Vec3 normal{0.f, 1.f, 0.f};
    Color color;
};

// Coloured triangles in memory. A triangle (a, b, c) faces the way of cross(b - a, c - a), which on
// our left-handed axes is clockwise when seen from outside.
struct MeshData
{
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Walks every vertex, so keep the result. An empty mesh has an empty box at the origin.
    Bounds ComputeBounds() const;

    std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Color& color);
    // Winds the triangle to agree with its vertices' normals, and drops it when it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // The corners go round the quad, in either direction.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // The transform may stretch and mirror.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1.f));
};

} // namespace Engine

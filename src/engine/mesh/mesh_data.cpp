/*
 * Grows a mesh vertex by vertex and triangle by triangle, and copies one mesh into another.
 * Vertices must come before the triangles that use them, as `AddTriangle` reads their positions
 * and normals to drop or turn a triangle. `Append` bypasses those checks and carries over the
 * winding of its source, adjusted for mirrored transforms.
 */
#include "engine/mesh/mesh_data.h"

#include <utility>

namespace Engine
{

namespace
{
// Compared with the squared length of a cross product, so a triangle counts as empty below an area
// of about 5e-8.
constexpr float kSmallestSquaredArea = 1e-14f;
}

Bounds MeshData::ComputeBounds() const
{
    if (vertices.empty())
        return {};
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : vertices)
    {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high};
}

std::uint32_t MeshData::AddVertex(const Vec3& position, const Vec3& normal, const Color& color)
{
    vertices.push_back({position, normal, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // `at` throws for a vertex that doesn't exist.
    const Vec3& corner = vertices.at(a).position;
    const Vec3 facing = glm::cross(vertices.at(b).position - corner, vertices.at(c).position - corner);
    if (glm::dot(facing, facing) < kSmallestSquaredArea)
        return;
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0.f)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshData::Append(const MeshData& other, const Mat4& transform)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals perpendicular to stretched surfaces: at a scale of (2,
    // 1, 1), (1, 1, 0) leans to (0.5, 1, 0).
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(linear));
    for (const MeshVertex& vertex : other.vertices)
    {
        const Vec3 position(transform * glm::vec4(vertex.position, 1.f));
        AddVertex(position, glm::normalize(normalTransform * vertex.normal), vertex.color);
    }

    // Mirroring turns triangles inside out; swapping two corners turns them back.
    const bool isMirrored = glm::determinant(linear) < 0.f;
    for (std::size_t i = 0; i < other.indices.size(); i += 3)
    {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (isMirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (isMirrored ? 1 : 2)]);
    }
}

} // namespace Engine

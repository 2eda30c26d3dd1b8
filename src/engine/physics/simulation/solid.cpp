#include "engine/physics/simulation/solid.h"

#include <algorithm>

namespace Engine::Simulation
{
namespace
{
constexpr float kEdgeRounding = 0.03f; // units; overlaps deeper than twice this take a much slower query
constexpr float kSmallestSize = 1e-4f; // keeps a shape that was scaled to nothing from dividing by zero

float Smallest(Vec3 v)
{
    return std::min({v.x, v.y, v.z});
}

float Largest(Vec3 v)
{
    return std::max({v.x, v.y, v.z});
}

Vec3 OutwardNormal(const std::vector<int>& face, const std::vector<Vec3>& vertices, Vec3 inside)
{
    const Vec3& origin = vertices[face.front()];
    Vec3 area(0.f);
    for (size_t i = 2; i < face.size(); ++i)
        area += glm::cross(vertices[face[i - 1]] - origin, vertices[face[i]] - origin);
    const float length = glm::length(area);
    if (length == 0.f)
        return area;
    return area / (glm::dot(area, origin - inside) < 0.f ? -length : length);
}

// Draws the core in by as much as the rounding adds, so that the piece keeps its outer size.
void RoundEdges(Convex& piece)
{
    const Bounds bounds = piece.BoundsAt({});
    const Vec3 size = glm::max(bounds.size(), kSmallestSize);
    piece.radius = std::min(kEdgeRounding, Smallest(size) / 4);
    for (Vec3& vertex : piece.core)
        vertex = bounds.center() + (vertex - bounds.center()) * (1.f - 2 * piece.radius / size);
}

void AddFaceNormals(Convex& piece)
{
    Vec3 inside(0.f);
    for (const Vec3& vertex : piece.core)
        inside += vertex / static_cast<float>(piece.core.size());
    for (const std::vector<int>& face : piece.topology->faces)
        piece.faceNormals.push_back(OutwardNormal(face, piece.core, inside));
}

Convex Scaled(const Primitive& primitive, Vec3 scale)
{
    Convex piece{primitive.points, primitive.topology, {}, primitive.radius * Largest(glm::abs(scale))};
    for (Vec3& vertex : piece.core)
        vertex *= scale;
    if (piece.topology)
    {
        RoundEdges(piece);
        AddFaceNormals(piece);
    }
    return piece;
}
} // namespace

std::span<const Polyhedron::Edge> Convex::edges() const
{
    static constexpr Polyhedron::Edge kCapsuleAxis{0, 1};
    if (topology)
        return topology->edges;
    return {&kCapsuleAxis, core.size() - 1};
}

Bounds Convex::BoundsAt(const Pose& pose) const
{
    const glm::mat3 rotation = glm::mat3_cast(pose.rotation);
    Bounds bounds = Bounds::Nothing();
    for (const Vec3& vertex : core)
    {
        const Vec3 point = pose.position + rotation * vertex;
        bounds.Include(point);
    }
    return bounds.Grown(radius);
}

Solid Solid::Build(std::span<const Primitive> primitives, Vec3 scale)
{
    Solid solid;
    for (const Primitive& primitive : primitives)
        solid.pieces.push_back(Scaled(primitive, scale));
    return solid;
}

Solid Solid::Build(WellSize well, Vec3 scale)
{
    return {{}, WellSize{well.radius * std::abs(scale.x), well.depth * std::abs(scale.y)}};
}

Bounds Solid::BoundsAt(const Pose& pose) const
{
    if (well)
    {
        // Wider than the opening, so that a body that the wall is about to pass is still found.
        const float reach = well->radius + 1.f;
        return {pose.position - Vec3(reach, well->depth, reach), pose.position + Vec3(reach, 0.f, reach)};
    }

    Bounds bounds = Bounds::Nothing();
    for (const Convex& piece : pieces)
        bounds.Include(piece.BoundsAt(pose));
    return bounds;
}
} // namespace Engine::Simulation

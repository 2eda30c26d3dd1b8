/*
 * Raises a flat outline into a solid from y = 0 up to `height`, optionally with a bevel round its
 * top. `MakeCorners` settles the outline and its direction, which `EdgeNormal` needs to point
 * outwards; `Inset` then yields the top's corners one for one with the outline's, so the sides can
 * pair them by index. The faces and the sides share no vertices, which keeps the rim between them
 * crisp.
 */
#include "engine/mesh/mesh_path.h"

#include <algorithm>

namespace Engine
{

namespace
{
constexpr float kLongestMitre = 2.f; // in bevels; keeps a sharp tip from folding the top over itself

// Counter-clockwise, with as few corners as the tolerance allows.
std::vector<Vec2> MakeCorners(const ExtrusionShape& shape, float tolerance)
{
    std::vector<Vec2> corners = shape.outline;
    if (shape.isSmooth)
    {
        std::vector<PathPoint> points;
        for (const Vec2& corner : corners)
            points.push_back({Vec3(corner, 0.f), 0.f, {}});
        const std::vector<PathPoint> curve = MeshPath::Simplify(MeshPath::Smooth(points, true), tolerance);
        // The curve repeats its first point at the end, so three corners take four points; with
        // fewer the plain outline stays.
        if (curve.size() > 3)
        {
            corners.resize(curve.size() - 1);
            std::transform(curve.begin(), curve.end() - 1, corners.begin(), [](auto& p) { return Vec2(p.position); });
        }
    }
    if (MeshPath::SignedArea(corners) < 0.f)
        std::ranges::reverse(corners);
    return corners;
}

Vec2 EdgeNormal(const std::vector<Vec2>& corners, std::size_t edge)
{
    const Vec2 step = corners[(edge + 1) % corners.size()] - corners[edge % corners.size()];
    return glm::normalize(Vec2(step.y, -step.x));
}

std::vector<Vec2> Inset(const std::vector<Vec2>& corners, float distance)
{
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        const Vec2 normal = EdgeNormal(corners, i);
        const Vec2 mitre = MeshPath::JoinNormals(normal, EdgeNormal(corners, i + corners.size() - 1), true);
        // A corner must move further than the distance to shift both edges by it: at a right angle
        // the dot product is 0.71 and the corner moves 1.41 times the distance.
        inset.push_back(corners[i] - mitre * distance / std::max(glm::dot(mitre, normal), 1.f / kLongestMitre));
    }
    return inset;
}

Vec3 Raised(const Vec2& point, float height)
{
    return {point.x, height, point.y};
}

void AddFace(MeshData& mesh, const std::vector<Vec2>& corners, float height, const Vec3& normal, const Color& color)
{
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : corners)
        mesh.AddVertex(Raised(corner, height), normal, color);
    MeshPath::FillPolygon(mesh, corners, first);
}
} // namespace

MeshData BuildShape(const ExtrusionShape& shape, const Color& color, float tolerance)
{
    const std::vector<Vec2> corners = MakeCorners(shape, tolerance);
    // At most the height, or the wall's upper end would sink below its foot.
    const float bevel = shape.bevel > tolerance ? std::min(shape.bevel, shape.height) : 0.f;
    const std::vector<Vec2> top = Inset(corners, bevel);
    const Color sideColor = shape.sideColor.value_or(color);

    MeshData mesh;
    AddFace(mesh, top, shape.height, kUp, color);
    if (shape.height == 0.f)
        return mesh;
    AddFace(mesh, corners, 0.f, -kUp, sideColor);

    const std::size_t count = corners.size();
    // Adds foot, shoulder and rim with consecutive indices and returns the foot's. Both edges at a
    // corner add their own column, so a crease keeps two normals.
    const auto addColumn = [&](std::size_t corner, std::size_t edge, std::size_t neighbour) {
        const Vec3 normal = Raised(
            MeshPath::JoinNormals(EdgeNormal(corners, edge), EdgeNormal(corners, neighbour), shape.isSmooth), 0.f);
        const std::uint32_t foot = mesh.AddVertex(Raised(corners[corner], 0.f), normal, sideColor);
        mesh.AddVertex(Raised(corners[corner], shape.height - bevel), normal, sideColor);
        mesh.AddVertex(Raised(top[corner], shape.height), glm::normalize(normal + 2.f * kUp), color);
        return foot;
    };
    for (std::size_t edge = 0; edge < count; ++edge)
    {
        const std::uint32_t from = addColumn(edge, edge, edge + count - 1);
        const std::uint32_t to = addColumn((edge + 1) % count, edge, edge + 1);
        mesh.AddQuad(from, to, to + 1, from + 1);
        // Without a bevel, shoulder and rim coincide, and `AddQuad` drops the empty strip.
        mesh.AddQuad(from + 1, to + 1, to + 2, from + 2);
    }
    return mesh;
}

} // namespace Engine

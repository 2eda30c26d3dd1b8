/*
 * Turns a path of points with radii and colours into a tube mesh. The path is smoothed and
 * simplified first, then each point that is left gets a cross-section whose frame is carried along
 * from the one before. Walls of quads join neighbouring sections, and caps close the ends. The
 * path must hold at least one point, because the widest radius and the caps are read from it.
 */
#include "engine/mesh/mesh_path.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// The tube's cross-section at one point of its path.
struct Section
{
    Vec3 center;
    Vec3 forward;
    Vec3 across;
    float radius;
    float taper; // radius lost per unit of length
};

Vec3 Perpendicular(const Vec3& forward, const Vec3& hint)
{
    // Takes away the part of the hint that runs along `forward`. If almost nothing is left, the
    // hint's components are rotated to get another direction: for hint and forward (0, 1, 0) that
    // is (1, 0, 0), and the cross product gives (0, 0, -1).
    const Vec3 rest = hint - forward * glm::dot(hint, forward);
    return glm::length(rest) > 0.01f ? glm::normalize(rest)
                                     : glm::normalize(glm::cross(forward, Vec3(hint.y, hint.z, hint.x)));
}

std::vector<Section> MakeSections(const std::vector<PathPoint>& path)
{
    std::vector<Section> sections;
    Vec3 across(0.f, 1.f, 0.f);
    for (std::size_t i = 0; i < path.size(); ++i)
    {
        // An end point stands in for its missing neighbour, so the direction there comes from one
        // segment instead of two.
        const PathPoint& before = path[i > 0 ? i - 1 : i];
        const PathPoint& after = path[std::min(i + 1, path.size() - 1)];
        const float length = glm::distance(before.position, after.position);
        const Vec3 forward = (after.position - before.position) / length;
        // Carried over from the last section, so that the tube does not twist.
        across = Perpendicular(forward, across);
        sections.push_back(
            {path[i].position, forward, across, path[i].radius, (before.radius - after.radius) / length});
    }
    return sections;
}

// Adds the section's ring of vertices and returns the first. With `capNormal` they all face that way.
std::uint32_t AddRing(MeshData& mesh, const Section& section, std::uint32_t sides, const Color& color,
                      std::optional<Vec3> capNormal = {})
{
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec3 sideways = glm::cross(section.forward, section.across);
    for (std::uint32_t side = 0; side < sides; ++side)
    {
        const float angle = 2.f * kPi * static_cast<float>(side) / static_cast<float>(sides);
        const Vec3 outward = section.across * std::cos(angle) + sideways * std::sin(angle);
        // Where the tube narrows, the normals lean forward: from radius 2 to 1 over a length of 1
        // the taper is 1, a tilt of 45 degrees.
        const Vec3 normal = glm::normalize(outward + section.forward * section.taper);
        mesh.AddVertex(section.center + outward * section.radius, capNormal.value_or(normal), color);
    }
    return first;
}

void AddCap(MeshData& mesh, const Section& section, std::uint32_t sides, const Color& color, float direction)
{
    if (section.radius == 0.f)
        return;
    // The cap has vertices of its own, since its flat normal differs from the wall's at the same
    // positions.
    const std::uint32_t first = AddRing(mesh, section, sides, color, section.forward * direction);
    for (std::uint32_t side = 2; side < sides; ++side)
        mesh.AddTriangle(first, first + side - 1, first + side);
}
} // namespace

MeshData BuildShape(const TubeShape& shape, const Color& color, float tolerance)
{
    const std::vector<PathPoint> path = MeshPath::Simplify(MeshPath::Smooth(shape.path), tolerance);
    const std::vector<Section> sections = MakeSections(path);
    const float radius = std::ranges::max(path, {}, &PathPoint::radius).radius;
    // One count serves the whole tube, so that vertex k of a ring meets vertex k of the next.
    const auto sides = static_cast<std::uint32_t>(MeshPath::CircleSides(radius, tolerance));

    MeshData mesh;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
    {
        // Both rings take the colour of the segment's first point. Colours therefore change
        // sharply at a path point, while the normals on its two sides agree because they come from
        // the same section.
        const std::uint32_t from = AddRing(mesh, sections[i], sides, path[i].color.value_or(color));
        const std::uint32_t to = AddRing(mesh, sections[i + 1], sides, path[i].color.value_or(color));
        for (std::uint32_t side = 0; side < sides; ++side)
            mesh.AddQuad(from + side, from + (side + 1) % sides, to + (side + 1) % sides, to + side);
    }
    AddCap(mesh, sections.front(), sides, path.front().color.value_or(color), -1.f);
    AddCap(mesh, sections.back(), sides, path.back().color.value_or(color), 1.f);
    return mesh;
}

} // namespace Engine

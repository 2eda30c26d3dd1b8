#include "gameplay/items/item_kind.h"

#include <ranges>

namespace Vexlo
{

namespace
{
constexpr int kHullSides = 8;
// How much more a hull's foot and crown look down or up than outwards. Lower gives a wider foot.
constexpr float kHullSteepness = 1.7f;
// Corners closer than this share of the size count as one.
constexpr float kSameCorner = 0.04f;

Vec3 FurthestPoint(const MeshData& mesh, const Vec3& direction)
{
    const auto reach = [&](const MeshVertex& vertex) { return glm::dot(vertex.position, direction); };
    return std::ranges::max(mesh.vertices, {}, reach).position;
}

// Three rings: a foot pressed flat on the ground, the widest points, and a crown lifted to the full height.
std::vector<Vec3> FitHull(const MeshData& mesh, const Bounds& bounds)
{
    std::vector<Vec3> points;
    const auto add = [&](const Vec3& point) {
        const auto isSame = [&](const Vec3& other) {
            return glm::length((other - point) / bounds.size()) < kSameCorner;
        };
        if (std::ranges::none_of(points, isSame))
            points.push_back(point);
    };
    for (int side = 0; side < kHullSides; ++side)
    {
        const Vec3 outward = AngleAxis(360.f * static_cast<float>(side) / kHullSides, kUp) * kForward;
        const Vec3 foot = FurthestPoint(mesh, (outward - kUp * kHullSteepness) / bounds.size());
        const Vec3 crown = FurthestPoint(mesh, (outward + kUp * kHullSteepness) / bounds.size());
        add({foot.x, bounds.min.y, foot.z});
        add({crown.x, bounds.max.y, crown.z});
        add(FurthestPoint(mesh, outward / bounds.size()));
    }
    return points;
}
} // namespace

ItemShape ItemShape::FitTo(const MeshData& mesh, Type type)
{
    const Bounds bounds = mesh.ComputeBounds();
    ItemShape shape{type, bounds.center(), bounds.size(), {}};
    if (type == Type::Hull)
        shape.points = FitHull(mesh, bounds);
    if (type == Type::Cylinder)
        shape.size.x = shape.size.z = std::max(shape.size.x, shape.size.z);
    return shape;
}

MeshData ItemKind::BuildMesh(MeshDetail detail, bool isReskin) const
{
    MeshData mesh = recipe.Build(detail);
    const Recolor& recolor = isReskin ? reskinPaint : paint;
    if (recolor.from != recolor.to)
        recolor.Apply(mesh);
    return mesh;
}

// The second finest level serves copies up to 160 pixels wide. The play camera, at its nearest, shows about 54 pixels
// a unit at 540x960, so only the kinds wider than 2.6 units come much above that; the finest level is the slowest to
// build and count, and the other kinds go without it.
MeshDetail ItemKind::finestDetail() const
{
    return size >= ItemSize::Huge ? MeshDetail::High : MeshDetail::High160;
}

std::vector<Mesh::LevelMaker> ItemKind::MeshLevels(bool isReskin) const
{
    std::vector<Mesh::LevelMaker> levels;
    for (const MeshDetail detail : kMeshDetails | std::views::reverse)
        if (detail <= finestDetail())
            levels.emplace_back([this, detail, isReskin] { return BuildMesh(detail, isReskin); });
    return levels;
}

} // namespace Vexlo

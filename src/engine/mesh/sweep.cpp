/*
 * Builds a strip of surface by setting a copy of the section at every station and joining each
 * copy to the one before. ArcPath and ArchSection make common inputs for it. The last station is
 * not joined to the first, so a closed ring needs a path that ends where it began.
 */
#include "engine/mesh/sweep.h"

namespace Engine
{
namespace
{

Vec2 Direction(const SectionPoint& from, const SectionPoint& to)
{
    return Normalized(Vec2{to.outward - from.outward, to.height - from.height});
}

Vec2 NormalAt(std::span<const SectionPoint> section, size_t index)
{
    const SectionPoint& before = section[index > 0 ? index - 1 : index];
    const SectionPoint& after = section[std::min(index + 1, section.size() - 1)];
    // At the ends, and at a point given twice, one direction has no length and should add nothing,
    // leaving the normal to the other piece.
    const Vec2 along = Normalized(Direction(before, section[index]) + Direction(section[index], after));
    return {-along.y, along.x};
}

} // namespace

MeshData Sweep(std::span<const SectionPoint> section, std::span<const SweepStation> path)
{
    MeshData mesh;
    const auto stride = static_cast<uint32_t>(section.size());
    for (const SweepStation& station : path)
        for (uint32_t i = 0; i < stride; ++i)
        {
            const Vec2 normal = NormalAt(section, i);
            const Vec3 position = station.position + station.outward * section[i].outward + kUp * section[i].height;
            const uint32_t added =
                mesh.AddVertex(position, station.outward * normal.x + kUp * normal.y, section[i].color);
            // Skips the first station, which has nothing behind it. With three points, vertex 4 is
            // the first to make a quad, from 4, 3, 0 and 1.
            if (i > 0 && added > stride)
                mesh.AddQuad(added, added - 1, added - 1 - stride, added - stride);
        }
    return mesh;
}

std::vector<SweepStation> ArcPath(const Vec3& center, float radius, float fromAngle, float toAngle, int pieces)
{
    std::vector<SweepStation> path;
    for (int i = 0; i <= pieces; ++i)
    {
        const Vec3 outward = AngleAxis(Lerp(fromAngle, toAngle, static_cast<float>(i) / pieces), kUp) * kForward;
        path.push_back({center + outward * radius, outward});
    }
    return path;
}

std::vector<SectionPoint> ArchSection(float inner, float outer, float height, const Color& color, int pieces)
{
    std::vector<SectionPoint> section;
    for (int i = 0; i <= pieces; ++i)
    {
        const float angle = kPi * i / pieces;
        // Even steps of angle crowd the points where the arch is steep: four pieces from 0 to 2
        // fall at 0, 0.29, 1, 1.71 and 2.
        section.push_back({Lerp(inner, outer, (1.f - std::cos(angle)) / 2.f), height * std::sin(angle), color});
    }
    return section;
}

} // namespace Engine

#pragma once

#include "engine/mesh/mesh_data.h"

#include <span>

// Rims and kerbs: an upright section drawn along a level path.
namespace Engine
{

// Colours and normals blend from one point to the next; give a point twice for a sharp edge.
struct SectionPoint
{
    float outward = 0.f;
    float height = 0.f;
    Color color;
};

// A place on the path, and the unit vector along which the section stands there.
struct SweepStation
{
    Vec3 position;
    Vec3 outward;
};

// Where the section runs outwards the surface faces up, and where it climbs the surface faces inwards.
MeshData Sweep(std::span<const SectionPoint> section, std::span<const SweepStation> path);

// Part of a circle. The angles are turns about y, from +z.
std::vector<SweepStation> ArcPath(const Vec3& center, float radius, float fromAngle, float toAngle, int pieces);

// The upper half of an ellipse that stands on height 0 between two offsets, as a section.
std::vector<SectionPoint> ArchSection(float inner, float outer, float height, const Color& color, int pieces);

} // namespace Engine

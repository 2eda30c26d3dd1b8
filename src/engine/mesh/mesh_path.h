#pragma once

#include "engine/mesh/mesh_shapes.h"

#include <span>

// What the shapes share: turning curves into as few straight pieces as a tolerance allows.
namespace Engine::MeshPath
{

// How many sides a polygon needs to pass for a circle.
int CircleSides(float radius, float tolerance);

// Many points along a curve through the given ones.
std::vector<PathPoint> Smooth(std::span<const PathPoint> points, bool isClosed = false);

// Keeps both ends, every change of colour, and the points without which the path strays too far.
std::vector<PathPoint> Simplify(std::span<const PathPoint> points, float tolerance);

// Where two faces meet at a shallow angle they share a normal; at a sharp one each keeps its own.
Vec2 JoinNormals(const Vec2& own, const Vec2& neighbour, bool isSmooth);

// Fills a simple, possibly concave polygon whose corners are the vertices from `firstVertex` on.
void FillPolygon(MeshData& mesh, std::span<const Vec2> corners, std::uint32_t firstVertex);

// Positive when the corners go from +x towards +y.
float SignedArea(std::span<const Vec2> corners);

} // namespace Engine::MeshPath

/*
 * Works on the paths and polygons that shapes are made from: it counts a circle's sides, smooths
 * and thins out paths, joins normals at corners and splits polygons into triangles. `Smooth` puts
 * a fixed number of points into each piece, and `Simplify` can then remove those the tolerance
 * doesn't need. For polygons the sign of `Turn` decides direction, area and ears, so they share
 * one sense of counter-clockwise. Nothing is kept between calls.
 */
#include "engine/mesh/mesh_path.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine::MeshPath
{

namespace
{
constexpr int kFewestSides = 4;
constexpr int kMostSides = 48;
constexpr int kStepsPerCurvePiece = 6;
constexpr float kCreaseCosine = 0.75f; // about 41 degrees

// The radius as fourth coordinate lets a change of thickness count like a change of place.
Vec4 Packed(const PathPoint& point)
{
    return {point.position, point.radius};
}

// Runs from `from` at t = 0 to `to` at t = 1; the outer two points set its direction there.
Vec4 CatmullRom(const Vec4& before, const Vec4& from, const Vec4& to, const Vec4& after, float t)
{
    const Vec4 square = 2.f * before - 5.f * from + 4.f * to - after;
    const Vec4 cube = 3.f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

float DistanceToPiece(const Vec4& point, const Vec4& from, const Vec4& to)
{
    const Vec4 piece = to - from;
    const float squaredLength = glm::dot(piece, piece);
    // A closed path begins and ends in one place; the distance to that point serves then.
    const float t = squaredLength > 0.f ? glm::dot(point - from, piece) / squaredLength : 0.f;
    return glm::distance(point, from + std::clamp(t, 0.f, 1.f) * piece);
}

// Douglas-Peucker. Appends what is kept of the run, without its last point.
void SimplifyRun(std::span<const PathPoint> run, float tolerance, std::vector<PathPoint>& kept)
{
    std::size_t furthest = 0;
    float furthestDistance = tolerance;
    for (std::size_t i = 1; i + 1 < run.size(); ++i)
    {
        const float distance = DistanceToPiece(Packed(run[i]), Packed(run.front()), Packed(run.back()));
        if (distance > furthestDistance)
        {
            furthest = i;
            furthestDistance = distance;
        }
    }
    // Index 0 isn't a candidate, so it stands for no point beyond the tolerance.
    if (furthest == 0)
        return kept.push_back(run.front());
    // Both halves hold the split point, but the first leaves it out, so it is kept once.
    SimplifyRun(run.first(furthest + 1), tolerance, kept);
    SimplifyRun(run.subspan(furthest), tolerance, kept);
}

float Turn(const Vec2& a, const Vec2& b, const Vec2& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// `ring` lists the corners not yet cut off, counter-clockwise.
bool IsEar(std::span<const Vec2> corners, const std::vector<std::uint32_t>& ring, std::size_t tip)
{
    const Vec2& a = corners[ring[(tip + ring.size() - 1) % ring.size()]];
    const Vec2& b = corners[ring[tip]];
    const Vec2& c = corners[ring[(tip + 1) % ring.size()]];
    const auto isInside = [&](std::uint32_t index) {
        const Vec2& point = corners[index];
        // Corners in the same place as the ear's own, such as a closed outline's repeated point,
        // don't block it.
        const bool isCorner = point == a || point == b || point == c;
        return !isCorner && Turn(a, b, point) >= 0.f && Turn(b, c, point) >= 0.f && Turn(c, a, point) >= 0.f;
    };
    return Turn(a, b, c) > 0.f && std::ranges::none_of(ring, isInside);
}
} // namespace

int CircleSides(float radius, float tolerance)
{
    if (radius <= tolerance)
        return kFewestSides;
    // With n sides a chord strays radius * (1 - cos(pi / n)) from the circle; solved for n, radius
    // 1 and tolerance 0.01 give 22.2, so 23 sides.
    const float sides = kPi / std::acos(1.f - tolerance / radius);
    // Capped before the cast, since a tolerance of 0 makes `sides` infinite.
    return std::max(kFewestSides, static_cast<int>(std::ceil(std::min<float>(sides, kMostSides))));
}

std::vector<PathPoint> Smooth(std::span<const PathPoint> points, bool isClosed)
{
    const int count = static_cast<int>(points.size());
    // Beyond the ends a closed path wraps and an open one repeats its end point.
    const auto at = [&](int i) { return Packed(points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]); };

    std::vector<PathPoint> curve;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i)
    {
        for (int step = 0; step < kStepsPerCurvePiece; ++step)
        {
            const float t = static_cast<float>(step) / kStepsPerCurvePiece;
            const Vec4 point = CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
            // Between points the curve can overshoot to a radius below zero.
            curve.push_back({Vec3(point), std::max(point.w, 0.f), points[i].color});
        }
    }
    curve.push_back(isClosed ? points.front() : points.back());
    return curve;
}

std::vector<PathPoint> Simplify(std::span<const PathPoint> points, float tolerance)
{
    std::vector<PathPoint> kept;
    std::size_t start = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        if (i + 1 < points.size() && points[i].color == points[start].color)
            continue;
        // A run ends on the point where the colour changes, so that point is kept and the colours
        // keep their borders.
        SimplifyRun(points.subspan(start, i - start + 1), tolerance, kept);
        start = i;
    }
    kept.push_back(points.back());
    return kept;
}

Vec2 JoinNormals(const Vec2& own, const Vec2& neighbour, bool isSmooth)
{
    const float cosine = glm::dot(own, neighbour);
    const bool isFoldedBack = cosine < -0.99f;
    // Opposite normals add up to almost nothing and leave no direction to normalize.
    return (isSmooth && !isFoldedBack) || cosine > kCreaseCosine ? glm::normalize(own + neighbour) : own;
}

float SignedArea(std::span<const Vec2> corners)
{
    float doubled = 0.f;
    // Holds for polygons with hollows too, as the triangles that turn the other way count
    // negative.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        doubled += Turn(corners[0], corners[i], corners[i + 1]);
    return doubled / 2.f;
}

// The mesh must already hold the corners' vertices, in the same order, from `firstVertex` on.
void FillPolygon(MeshData& mesh, std::span<const Vec2> corners, std::uint32_t firstVertex)
{
    std::vector<std::uint32_t> ring(corners.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (SignedArea(corners) < 0.f)
        std::ranges::reverse(ring);

    while (ring.size() >= 3)
    {
        // A polygon that has no ear is degenerate, and any corner serves.
        std::size_t tip = 0;
        while (tip + 1 < ring.size() && !IsEar(corners, ring, tip))
            ++tip;
        mesh.AddTriangle(firstVertex + ring[(tip + ring.size() - 1) % ring.size()], firstVertex + ring[tip],
                         firstVertex + ring[(tip + 1) % ring.size()]);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
    }
}

} // namespace Engine::MeshPath

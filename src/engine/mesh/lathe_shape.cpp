/*
 * Turns an outline of radii and heights about the y axis into a mesh, whole or as a slice. The
 * constructor prepares the outline, then decides on ribs, then counts the sides, in that order,
 * since each step uses the one before. `Build` adds a band for each piece of the outline and, for
 * less than a full turn, closes the two open ends with cuts. Bands don't share vertices with one
 * another: whether the edge between them looks round or sharp rests on the normals from `RimAt`.
 */
#include "engine/mesh/mesh_path.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
constexpr float kFullTurn = 360.f;
// Ribs are seen by their shading more than by their outline, so their normals lean further than their depth asks.
constexpr float kRibLean = 0.7f;

// One end of a piece of the outline, as (radius, height).
struct Rim
{
    Vec2 point;
    Vec2 normal;
};

Vec2 Flat(const PathPoint& point)
{
    return {point.radius, point.position.y};
}

class Lathe
{
public:
    Lathe(const LatheShape& shape, const Color& color, float tolerance) : m_Shape(shape), m_Color(color)
    {
        // A shape may ask for a finer outline than the general tolerance, not for a coarser one.
        const float outlineTolerance =
            shape.outlineTolerance > 0.f ? std::min(shape.outlineTolerance, tolerance) : tolerance;
        m_Outline =
            MeshPath::Simplify(shape.isSmooth ? MeshPath::Smooth(shape.outline) : shape.outline, outlineTolerance);
        // Two points in one place would make a piece without length, whose normal can't be
        // computed.
        const auto repeats = std::ranges::unique(m_Outline, {}, Flat);
        m_Outline.erase(repeats.begin(), repeats.end());

        const float radius = std::ranges::max(m_Outline, {}, &PathPoint::radius).radius;
        m_HasRibs = shape.ribCount > 0 && shape.ribDepth * radius > tolerance;
        m_Sides = CountSides(radius, tolerance);
    }

    MeshData Build()
    {
        for (std::size_t piece = 0; piece + 1 < m_Outline.size(); ++piece)
            AddBand(piece);
        if (m_Shape.arc < kFullTurn)
        {
            AddCut(0, -1.f);
            AddCut(m_Sides, 1.f);
        }
        return std::move(m_Mesh);
    }

private:
    int CountSides(float radius, float tolerance) const
    {
        if (m_Shape.flatSides > 0)
            return m_Shape.flatSides;
        const float needed = static_cast<float>(MeshPath::CircleSides(radius, tolerance)) * m_Shape.arc / kFullTurn;
        // Sides come in multiples of the stripe count or of two per rib, whichever is more, so
        // that those borders fall on edges.
        const int group = std::max({1, m_Shape.stripeCount, m_HasRibs ? 2 * m_Shape.ribCount : 0});
        // A quarter of a group too few is put up with: in groups of 6, a need of 19 sides gives
        // 18, and a need of 20 gives 24.
        return group * std::max(1, static_cast<int>(std::ceil(needed / static_cast<float>(group) - 0.25f)));
    }

    Vec3 Outward(float side) const
    {
        // The arc is centred on -z: with four sides in a full turn, 1 points to -x and 2 to -z.
        const float angle = glm::radians(m_Shape.arc * (side / static_cast<float>(m_Sides) - 0.5f));
        return {std::sin(angle), 0.f, -std::cos(angle)};
    }

    Vec3 Along(float side) const
    {
        const Vec3 outward = Outward(side);
        return {-outward.z, 0.f, outward.x};
    }

    Vec2 PieceNormal(std::size_t piece) const
    {
        const Vec2 step = Flat(m_Outline[piece + 1]) - Flat(m_Outline[piece]);
        // To the right of the step, so an outline that climbs on its outer side faces outwards.
        return glm::normalize(Vec2(step.y, -step.x));
    }

    Rim RimAt(std::size_t piece, std::size_t point) const
    {
        const Vec2 own = PieceNormal(piece);
        const std::size_t last = m_Outline.size() - 1;
        const bool isEnd = point == 0 || point == last;
        // A smooth outline that ends on the axis closes in a round tip, which needs a normal
        // straight up or down there.
        if (isEnd && m_Shape.isSmooth && m_Outline[point].radius == 0.f)
            return {Flat(m_Outline[point]), {0.f, own.y < 0.f ? -1.f : 1.f}};
        if (isEnd && Flat(m_Outline.front()) != Flat(m_Outline.back()))
            return {Flat(m_Outline[point]), own};
        // A closed outline has `last` pieces and wraps: with 4, the one before piece 0 is (0 + 4 -
        // 1) % 4 = 3.
        const std::size_t neighbour = (point == piece ? piece + last - 1 : piece + 1) % last;
        return {Flat(m_Outline[point]), MeshPath::JoinNormals(own, PieceNormal(neighbour), m_Shape.isSmooth)};
    }

    // The vertex of `side` on its edge number `edge`.
    std::uint32_t AddVertex(const Rim& rim, int side, int edge, const Color& color)
    {
        const auto turn = static_cast<float>(edge);
        // A flat side takes the normal of its middle at both edges, which shades it as a plane.
        const float facing = m_Shape.flatSides > 0 ? static_cast<float>(side) + 0.5f : turn;
        Vec3 outward = Outward(facing);
        float radius = rim.point.x;
        if (m_HasRibs)
        {
            // From -1 in one groove over 0 on the rib's back to 1 in the next groove.
            const int sidesPerRib = m_Sides / m_Shape.ribCount;
            // Counted from `side`, not from `edge` alone, so that a rib's last edge gives 1 and
            // not the next rib's -1: with 4 sides per rib, side 3 and edge 4 give step 4.
            const int step = edge - side / sidesPerRib * sidesPerRib;
            const float across = 2.f * static_cast<float>(step) / static_cast<float>(sidesPerRib) - 1.f;
            radius *= 1.f - m_Shape.ribDepth * across * across;
            outward = glm::normalize(outward + Along(facing) * across * kRibLean);
        }
        return m_Mesh.AddVertex(Outward(turn) * radius + kUp * rim.point.y, outward * rim.normal.x + kUp * rim.normal.y,
                                color);
    }

    Color ColorOf(std::size_t piece, int side) const
    {
        if (m_Outline[piece].color || m_Shape.stripes.empty())
            return m_Outline[piece].color.value_or(m_Color);
        // With 24 sides and 6 stripes, sides 0 to 3 are stripe 0 and side 4 begins stripe 1.
        const auto stripe = static_cast<std::size_t>(side * m_Shape.stripeCount / m_Sides);
        return m_Shape.stripes[stripe % m_Shape.stripes.size()];
    }

    void AddBand(std::size_t piece)
    {
        const Rim from = RimAt(piece, piece);
        const Rim to = RimAt(piece, piece + 1);
        if (IsPlainDisc(from, to))
            return AddDisc(from.point.x > 0.f ? from : to, ColorOf(piece, 0));

        std::uint32_t a = 0;
        std::uint32_t b = 0;
        for (int side = 0; side < m_Sides; ++side)
        {
            const Color color = ColorOf(piece, side);
            // Neighbouring sides share an edge's vertices unless colour or normal changes there;
            // with ribs they don't, since two ribs lean opposite ways in the groove between them.
            if (side == 0 || m_HasRibs || m_Shape.flatSides > 0 || color != ColorOf(piece, side - 1))
            {
                a = AddVertex(from, side, side, color);
                b = AddVertex(to, side, side, color);
            }
            const std::uint32_t c = AddVertex(to, side, side + 1, color);
            const std::uint32_t d = AddVertex(from, side, side + 1, color);
            m_Mesh.AddQuad(a, b, c, d);
            a = d;
            b = c;
        }
    }

    bool IsPlainDisc(const Rim& from, const Rim& to) const
    {
        const bool isDisc = from.point.y == to.point.y && (from.point.x == 0.f || to.point.x == 0.f);
        return isDisc && from.normal == to.normal && m_Shape.arc >= kFullTurn && m_Shape.stripes.empty() && !m_HasRibs;
    }

    // A fan from one corner takes two triangles fewer than one from the centre.
    void AddDisc(const Rim& rim, const Color& color)
    {
        const std::uint32_t first = AddVertex(rim, 0, 0, color);
        // At side 1 `corner - 1` is `first` itself, and `AddTriangle` drops that one: 12 sides
        // make 10 triangles.
        for (int side = 1; side < m_Sides; ++side)
        {
            const std::uint32_t corner = AddVertex(rim, side, side, color);
            m_Mesh.AddTriangle(first, corner - 1, corner);
        }
    }

    void AddCut(int edge, float direction)
    {
        const Vec3 outward = Outward(static_cast<float>(edge));
        const Vec3 normal = Along(static_cast<float>(edge)) * direction;
        const auto add = [&](const Vec2& point, const Color& color) {
            return m_Mesh.AddVertex(outward * point.x + Vec3(0.f, point.y, 0.f), normal, color);
        };
        const bool touchesAxis = m_Outline.front().radius == 0.f;
        // With a cut colour, or an outline that doesn't start on the axis, the whole cross-section
        // is filled as one polygon. Otherwise strips reach from the axis to the outline, so that
        // the cut shows the colour of each piece.
        if (m_Shape.cutColor || !touchesAxis)
        {
            const auto first = static_cast<std::uint32_t>(m_Mesh.vertices.size());
            std::vector<Vec2> corners;
            for (const PathPoint& point : m_Outline)
            {
                corners.push_back(Flat(point));
                add(Flat(point), m_Shape.cutColor.value_or(m_Color));
            }
            return MeshPath::FillPolygon(m_Mesh, corners, first);
        }
        for (std::size_t piece = 0; piece + 1 < m_Outline.size(); ++piece)
        {
            const Color color = m_Outline[piece].color.value_or(m_Color);
            const Vec2 from = Flat(m_Outline[piece]);
            const Vec2 to = Flat(m_Outline[piece + 1]);
            const std::uint32_t first = add({0.f, from.y}, color);
            for (const Vec2& corner : {from, to, Vec2(0.f, to.y)})
                add(corner, color);
            m_Mesh.AddQuad(first, first + 1, first + 2, first + 3);
        }
    }

    // Held by reference, so the shape must outlive the lathe.
    const LatheShape& m_Shape;
    Color m_Color;
    std::vector<PathPoint> m_Outline;
    bool m_HasRibs = false;
    int m_Sides = 0;
    MeshData m_Mesh;
};
} // namespace

MeshData BuildShape(const LatheShape& shape, const Color& color, float tolerance)
{
    return Lathe(shape, color, tolerance).Build();
}

} // namespace Engine

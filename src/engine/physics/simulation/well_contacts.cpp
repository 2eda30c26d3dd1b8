#include "engine/physics/simulation/well_contacts.h"

namespace Engine::Simulation
{
namespace
{
constexpr float kTiny = 1e-6f;
constexpr float kLevel = 0.999f;      // a normal with more than this of up belongs to the top
constexpr float kRimDepth = 0.15f;    // units below the top at which the rim ends and the wall begins
constexpr float kCornerReach = 0.03f; // units; more would deflect things that fall past the rim without touching it

float AxisDistance(Vec3 point)
{
    return std::sqrt(point.x * point.x + point.z * point.z);
}

Vec3 Outward(Vec3 point)
{
    const float distance = AxisDistance(point);
    return distance < kTiny ? Vec3(1.f, 0.f, 0.f) : Vec3(point.x, 0.f, point.z) / distance;
}

// Works in the well's frame: the origin is the middle of the opening.
class WellProbe
{
public:
    WellProbe(Vec3 center, float radius, float rounding, float reach)
        : m_Center(center), m_Radius(radius), m_Rounding(rounding), m_Reach(reach)
    {}

    void TestVertex(Vec3 vertex)
    {
        const float beyondWall = AxisDistance(vertex) - m_Radius;
        if (beyondWall < 0.f && vertex.y > 0.f)
            TestAgainstRim(vertex, Outward(vertex));
        else if (beyondWall > -vertex.y)
            Add(vertex, kUp, vertex.y);
        else
            Add(vertex, -Outward(vertex), -beyondWall);
    }

    // A ball about as wide as the opening sits on the whole rim, not on its nearest point alone.
    void TestBall(Vec3 center)
    {
        if (center.y <= 0.f || AxisDistance(center) >= m_Radius)
            return;
        for (const float third : {-1.f, 1.f})
            TestAgainstRim(center, glm::angleAxis(third * 2 * kPi / 3, kUp) * Outward(center));
    }

    // An edge meets the rim where it crosses the cone that halves the rim's corner: axis distance = radius - height.
    void TestEdge(Vec3 from, Vec3 to)
    {
        const float clear = m_Rounding + m_Reach;
        if (std::min(from.y, to.y) > clear || std::max(AxisDistance(from), AxisDistance(to)) < m_Radius - m_Rounding)
            return;

        const Vec3 edge = to - from;
        const float coneRadius = m_Radius - from.y;
        const float a = edge.x * edge.x + edge.z * edge.z - edge.y * edge.y;
        const float halfB = from.x * edge.x + from.z * edge.z + coneRadius * edge.y;
        const float c = from.x * from.x + from.z * from.z - coneRadius * coneRadius;
        const float discriminant = halfB * halfB - a * c;
        if (discriminant <= 0.f)
            return;

        const float q = -(halfB + std::copysign(std::sqrt(discriminant), halfB));
        TestCrossing(from, edge, c / q);
        if (std::abs(a) > kTiny)
            TestCrossing(from, edge, q / a);
    }

    WellContacts Finish()
    {
        for (ContactPatch* patch : {&m_Found.top, &m_Found.rim, &m_Found.wall})
            patch->Thin();
        return m_Found;
    }

private:
    void TestAgainstRim(Vec3 vertex, Vec3 outward)
    {
        const Vec3 apart = vertex - outward * m_Radius;
        const float distance = glm::length(apart);
        if (distance > kTiny && distance - m_Rounding < kCornerReach)
            Add(vertex, apart / distance, distance);
    }

    void TestCrossing(Vec3 from, Vec3 edge, float along)
    {
        const Vec3 crossing = from + edge * along;
        if (!(along >= 0.f && along <= 1.f) || crossing.y >= m_Radius)
            return;

        // Seen along the rim, the rim is a point and the edge a line; the contact is at the foot of the one on the
        // other.
        const Vec3 outward = Outward(crossing);
        const Vec2 direction(glm::dot(edge, outward), edge.y);
        const Vec2 offset(AxisDistance(crossing) - m_Radius, crossing.y);
        const float lengthSquared = glm::dot(direction, direction);
        if (lengthSquared < kTiny)
            return;
        const float foot = along - glm::dot(offset, direction) / lengthSquared;
        if (foot < 0.f || foot > 1.f)
            return;

        Vec2 normal = Vec2(-direction.y, direction.x) / std::sqrt(lengthSquared);
        if (normal.y < normal.x)
            normal = -normal;
        // Past level or upright the edge's end touches first, but a body lying flat must not lose this support.
        normal = glm::normalize(Vec2(std::min(normal.x, 0.f), std::max(normal.y, 0.f)));
        const Vec3 point = from + edge * foot;
        const Vec2 fromRim(AxisDistance(point) - m_Radius, point.y);
        Add(point, Outward(point) * normal.x + kUp * normal.y, glm::dot(fromRim, normal));
    }

    void Add(Vec3 corePoint, Vec3 normal, float coreDistance)
    {
        if (coreDistance - m_Rounding > m_Reach)
            return;
        const Vec3 point = corePoint - normal * coreDistance;
        ContactPatch& patch = normal.y > kLevel ? m_Found.top : point.y > -kRimDepth ? m_Found.rim : m_Found.wall;
        patch.Add({m_Center + point, normal, coreDistance - m_Rounding});
    }

    Vec3 m_Center;
    float m_Radius;
    float m_Rounding;
    float m_Reach;
    WellContacts m_Found;
};
} // namespace

WellContacts FindWellContacts(PlacedConvex piece, Vec3 wellCenter, float wellRadius, float reach)
{
    const glm::mat3 rotation = glm::mat3_cast(piece.pose.rotation);
    const Vec3 origin = piece.pose.position - wellCenter;
    const auto vertex = [&](size_t index) { return origin + rotation * piece.shape.core[index]; };

    WellProbe probe(wellCenter, wellRadius, piece.shape.radius, reach);
    for (size_t i = 0; i < piece.shape.core.size(); ++i)
    {
        probe.TestVertex(vertex(i));
        if (!piece.shape.topology)
            probe.TestBall(vertex(i));
    }
    for (const Polyhedron::Edge& edge : piece.shape.edges())
        probe.TestEdge(vertex(edge.from), vertex(edge.to));
    return probe.Finish();
}
} // namespace Engine::Simulation

/*
 * Answers distance, overlap and sweep queries on convex pieces, each treated as a core of vertices
 * rounded by a radius. Measure wraps Bullet's closest-point search and serves both FindProximity,
 * which asks once, and CastBall, which asks again after each advance. Intersect needs only the
 * distance between the cores, and a ray against a polyhedron is clipped against its faces without
 * Bullet. The views borrow the vertices, so a piece must stay alive and unchanged while a query
 * runs.
 */
#include "engine/physics/simulation/convex_queries.h"

#include "engine/physics/simulation/bullet_math.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <limits>

namespace Engine::Simulation
{
namespace
{
// Shows a convex piece to Bullet's distance queries, without copying it.
class ConvexView final : public btConvexInternalShape
{
public:
    explicit ConvexView(std::span<const Vec3> core, float radius) : m_Core(core)
    {
        // Bullet switches on the shape type when it looks for support points. A custom type makes
        // it call the virtual method below instead of casting to one of its own shapes.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = radius;
    }

    // Returns the core vertex farthest along a direction, which need not have unit length. The
    // core must hold at least one vertex, and on a tie the earlier one wins. For vertices at x =
    // -1 and x = 1 and the direction (2, 0, 0) the products are -2 and 2, so the second is
    // returned.
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& towards) const override
    {
        const Vec3 direction = FromBullet(towards);
        const Vec3* best = &m_Core.front();
        float farthest = glm::dot(*best, direction);
        for (const Vec3& vertex : m_Core.subspan(1))
        {
            if (const float along = glm::dot(vertex, direction); along > farthest)
            {
                farthest = along;
                best = &vertex;
            }
        }
        return ToBullet<btVector3>(*best);
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override
    {
        for (int i = 0; i < count; ++i)
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    // The base class demands an inertia, but distance queries have no use for it.
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "ConvexView"; }

private:
    std::span<const Vec3> m_Core;
};

std::optional<Proximity> Measure(const ConvexView& a, const Pose& poseA, PlacedConvex placed, float reach)
{
    const ConvexView b(placed.shape.core, placed.shape.radius);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&a, &b, &simplex, &penetration);

    // Bullet's search gives up by the distance between cores, while `reach` is meant between
    // rounded surfaces. With a reach of 0.02 and two radii of 0.1, cores up to 0.22 apart have to
    // be looked at.
    const float coreReach = reach + a.getMargin() + b.getMargin();
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet<btTransform>(poseA);
    input.m_transformB = ToBullet<btTransform>(placed.pose);
    input.m_maximumDistanceSquared = coreReach * coreReach;

    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // The widened search can report surfaces beyond `reach`, so they are dropped here. Written as
    // a negation, the test also rejects a NaN distance.
    if (!result.m_hasResult || !(result.m_distance <= reach))
        return std::nullopt;
    return Proximity{FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld), result.m_distance};
}
} // namespace

std::optional<Proximity> FindProximity(PlacedConvex a, PlacedConvex b, float reach)
{
    return Measure(ConvexView(a.shape.core, a.shape.radius), a.pose, b, reach);
}

bool Intersect(PlacedConvex a, PlacedConvex b)
{
    const ConvexView first(a.shape.core, a.shape.radius);
    const ConvexView second(b.shape.core, b.shape.radius);
    btGjkEpaSolver2::sResults cores;
    // The result is false when the cores themselves overlap, and also when the search fails, so
    // both count as an intersection. Otherwise the radii decide: cores 0.25 apart with radii of
    // 0.1 and 0.2 intersect, while at exactly 0.3 they merely touch and do not.
    const bool coresAreApart = btGjkEpaSolver2::Distance(
        &first, ToBullet<btTransform>(a.pose), &second, ToBullet<btTransform>(b.pose), btVector3(1.f, 0.f, 0.f), cores);
    return !coresAreApart || cores.distance < a.shape.radius + b.shape.radius;
}

namespace
{
// A ray meets a polyhedron as authored: its core's faces pushed out by the rounding. The rounded shape alone would
// let a ray through where the corners of four floor tiles meet.
std::optional<Proximity> CastRayAtFaces(Vec3 origin, Vec3 direction, float maxDistance, PlacedConvex target)
{
    constexpr float kSlack = 1e-5f; // units; more than rounding leaves between tiles laid edge to edge
    const Convex& piece = target.shape;
    const Vec3 start = target.pose.ToLocal(origin);
    const Vec3 heading = glm::conjugate(target.pose.rotation) * direction;
    // The ray is inside the piece between `entry` and `exit`. Each face can only narrow that
    // stretch: the latest way in and the earliest way out remain.
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vec3 entryNormal(0.f);
    for (size_t face = 0; face < piece.faceNormals.size(); ++face)
    {
        const Vec3& normal = piece.faceNormals[face];
        // How far the start lies behind the face's plane, negative when it is in front.
        const float room = glm::dot(normal, piece.core[piece.topology->faces[face].front()]) + piece.radius + kSlack -
                           glm::dot(normal, start);
        const float closing = glm::dot(normal, heading);
        if (closing == 0.f && room < 0.f)
            return std::nullopt; // alongside the face, and outside it
        // The ray heads in through this face. From 3 units in front, straight at it, room is -3
        // and closing is -1, so it enters at 3.
        if (closing < 0.f && room / closing > entry)
        {
            entry = room / closing;
            entryNormal = normal;
        }
        else if (closing > 0.f)
            exit = std::min(exit, room / closing);
    }
    // A negative entry means that the ray starts inside or that the piece lies behind it. An entry
    // after the exit means that it left through one face's plane before passing all the others,
    // which is a miss.
    if (entry < 0.f || entry > exit || entry > maxDistance)
        return std::nullopt;
    return Proximity{origin + direction * entry, target.pose.rotation * entryNormal, entry};
}
} // namespace

// Each round advances to the plane that parts the ball from the piece, which can never overshoot.
std::optional<Proximity> CastBall(Vec3 origin, Vec3 direction, float radius, float maxDistance, PlacedConvex target)
{
    if (radius == 0.f && target.shape.topology)
        return CastRayAtFaces(origin, direction, maxDistance, target);
    // A ball that has not come within kTouch after this many rounds counts as a miss.
    constexpr int kMostRounds = 32;
    constexpr float kTouch = 1e-3f;
    constexpr float kAnyDistance = 1e6f;
    const Vec3 center(0.f);
    // The ball is a core of a single vertex, and its pose alone moves it, so one view serves all
    // rounds.
    const ConvexView ball({&center, 1}, radius);

    float travelled = 0.f;
    for (int round = 0; round < kMostRounds && travelled <= maxDistance; ++round)
    {
        const auto nearest = Measure(ball, {origin + direction * travelled}, target, kAnyDistance);
        // Only an overlap at the start rules out a hit. In later rounds a slightly negative
        // distance is rounding at the surface and counts as a touch.
        if (!nearest || (round == 0 && nearest->distance < 0.f))
            break;
        // Tested before the heading, so a ball that starts within kTouch of the surface hits at 0
        // even if it moves away.
        if (nearest->distance < kTouch)
            return Proximity{nearest->point, nearest->normal, travelled};
        const float closing = -glm::dot(direction, nearest->normal);
        // The piece lies wholly behind the parting plane, so a ball that moves along the plane or
        // away from it can never arrive.
        if (closing <= 0.f)
            break;
        // The gap is measured along the normal and has to be stretched to the direction of travel:
        // a gap of 2 approached at a closing rate of 0.5 allows an advance of 4.
        travelled += nearest->distance / closing;
    }
    return std::nullopt;
}
} // namespace Engine::Simulation

/*
 * Works out how a body gives way when a well's rim moves into it. WayForRim measures the overlap
 * that the move caused. A stuck body is lifted, one whose centre of mass is over the opening is
 * carried along, and any other gets no shift.
 */
#include "engine/physics/simulation/rim_passage.h"

namespace Engine::Simulation
{
namespace
{

constexpr float kTumbleTime = 0.6f;   // seconds that something which would fit upright may lie across the rim
constexpr float kSteepestClimb = 2.f; // units of lift for each unit that the rim advances

float LevelDistance(Vec3 a, Vec3 b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Seen from above, in that pose.
bool IsWiderThan(const Solid& solid, const Pose& pose, float radius)
{
    const Vec3 center = solid.BoundsAt(pose).center();
    for (const Convex& piece : solid.pieces)
        for (const Vec3& vertex : piece.core)
            if (LevelDistance(pose.ToWorld(vertex), center) + piece.radius > radius)
                return true;
    return false;
}

bool IsStuck(const Fixture& fixture, float radius)
{
    // The local pose is that of a body that is not turned, so this asks whether the fixture would
    // be too wide even upright.
    return IsWiderThan(*fixture.solid, fixture.pose, radius) &&
           (fixture.body->timeOnRim > kTumbleTime || IsWiderThan(*fixture.solid, fixture.local, radius));
}

} // namespace

Vec3 WayForRim(const Fixture& fixture, const Fixture& well, const ContactPatch& rim, Vec3 travel)
{
    float lift = 0.f;
    float shareOfTravel = 0.f;
    for (const Proximity& touch : rim.points())
    {
        const float advance = glm::dot(travel, touch.normal);
        // Overlap counts only as far as this move can have caused it: an advance of 0.2 into a
        // depth of 0.05 pushes by 0.05, a quarter of the travel.
        const float push = std::min(advance, -touch.distance);
        if (push <= 0.f)
            continue;
        // The divisor is at least 0.5, so the lift is at most twice the push.
        lift = std::max(lift, push / std::max(touch.normal.y, 1.f / kSteepestClimb));
        shareOfTravel = std::max(shareOfTravel, push / advance);
    }
    if (lift == 0.f)
        return Vec3(0.f);

    const float radius = well.solid->well->radius;
    if (IsStuck(fixture, radius))
        return kUp * lift;
    const bool isOverOpening = LevelDistance(fixture.body->worldCenter(), well.pose.position) < radius;
    return isOverOpening ? travel * shareOfTravel : Vec3(0.f);
}

} // namespace Engine::Simulation

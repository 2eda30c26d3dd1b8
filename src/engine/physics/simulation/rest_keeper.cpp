#include "engine/physics/simulation/rest_keeper.h"

namespace Engine::Simulation
{
namespace
{

constexpr float kSupportGap = 0.06f;    // units; a body placed this near above another rests on it
constexpr float kSupportSlope = 0.2f;   // the least upward share of a contact's normal that carries weight
constexpr float kKnockSpeed = 1.2f;     // units a second that a hit must pass on; less topples whole fields of towers
constexpr float kQuietDistance = 0.03f; // units that a quiet body's farthest corner may stray
constexpr float kQuietTime = 0.3f;      // seconds; less freezes things at the turning point of a wobble

bool RestsOn(const Fixture& upper, const Fixture& lower, float leastSlope)
{
    for (const Convex& mine : upper.solid->pieces)
    {
        for (const Convex& theirs : lower.solid->pieces)
        {
            const auto nearest = FindProximity({mine, upper.pose}, {theirs, lower.pose}, kSupportGap);
            if (nearest && nearest->normal.y > leastSlope)
                return true;
        }
    }
    return false;
}

// Tidy stacks stand close together. One that merely touches the corner of a neighbour's item does not rest on it.
bool IsOver(const Fixture& upper, const Fixture& lower)
{
    Bounds column = upper.bounds.Grown(-kSupportGap / 2);
    column.min.y = upper.bounds.min.y - kSupportGap;
    return upper.bounds.min.y > lower.bounds.min.y && column.Overlaps(lower.bounds);
}

// From the poses and not the speed, which would take the shiver at the bottom of a heap for motion.
void TrackQuiet(Body& body, float deltaTime)
{
    const Quat turn = body.pose.rotation * glm::conjugate(body.quietPose.rotation);
    const float angle = 2 * glm::length(Vec3(turn.x, turn.y, turn.z));
    const float travel = glm::distance(body.worldCenter(), body.quietPose.ToWorld(body.centerOfMass));
    body.quietTime += deltaTime;
    if (travel + angle * body.reach > kQuietDistance)
    {
        body.quietPose = body.pose;
        body.quietTime = 0.f;
    }
    body.canRest = body.quietTime >= kQuietTime;
}

// What still stands upright only rests on what is under it; what has tumbled may also lean on a neighbour.
float LeastSlopeCarrying(const Body& body)
{
    constexpr float kUpright = 0.99f;
    return (body.pose.rotation * kUp).y > kUpright ? kSupportSlope : -kSupportSlope;
}

// True when this stops a body from resting. `slope` is the upward share of the normal as that body feels it.
bool KeepAwakeIfCarried(Body& body, const Body& carrier, float slope)
{
    const bool isKeptAwake = body.canRest && !carrier.canRest && slope > LeastSlopeCarrying(body);
    body.canRest = body.canRest && !isKeptAwake;
    return isKeptAwake;
}

bool SpreadUnrest(std::span<const Contact> contacts)
{
    bool hasSpread = false;
    for (const Contact& contact : contacts)
    {
        if (contact.b->motion != Motion::Awake)
            continue;
        const float slope = contact.points().front().where.normal.y;
        hasSpread |= KeepAwakeIfCarried(*contact.a, *contact.b, slope);
        hasSpread |= KeepAwakeIfCarried(*contact.b, *contact.a, -slope);
    }
    return hasSpread;
}

void Hold(Body& body)
{
    body.motion = Motion::Held;
    body.velocity = Vec3(0.f);
    body.angularVelocity = Vec3(0.f);
}

} // namespace

void RestKeeper::Admit(Body& body)
{
    body.motion = Motion::Held;
    if (!std::exchange(body.awaitsSupportCheck, true))
        m_Admitted.push_back(&body);
}

void RestKeeper::Forget(Body& body)
{
    if (body.motion == Motion::Awake)
        std::erase(m_Awake, &body);
    if (std::exchange(body.awaitsSupportCheck, false))
        std::erase(m_Admitted, &body);
}

void RestKeeper::Wake(Body& body)
{
    body.quietTime = 0.f;
    if (body.motion != Motion::Held)
        return;

    size_t next = m_Awake.size();
    Release(body);
    for (; next < m_Awake.size(); ++next)
        for (const Fixture* fixture : m_Awake[next]->fixtures)
            WakeRestingOn(*fixture);
}

void RestKeeper::Release(Body& body)
{
    body.motion = Motion::Awake;
    body.quietTime = 0.f;
    m_Awake.push_back(&body);
}

void RestKeeper::WakeRestingOn(const Fixture& fixture)
{
    if (fixture.isTrigger)
        return;
    m_Space.FindNeighbours(fixture, fixture.bounds.Grown(kSupportGap), m_Neighbours);
    for (const Fixture* other : m_Neighbours)
    {
        if (other->body->motion != Motion::Held)
            continue;
        const float slope = LeastSlopeCarrying(*other->body);
        if ((slope < 0.f || IsOver(*other, fixture)) && RestsOn(*other, fixture, slope))
            Release(*other->body);
    }
}

void RestKeeper::NoteChange(const Fixture& fixture)
{
    if (!fixture.isTrigger && fixture.body->motion != Motion::Awake)
        m_Changes.push_back({fixture.bounds.Grown(kSupportGap), fixture.layer, m_Space.lastId()});
}

void RestKeeper::BeginStep()
{
    for (const Change& change : m_Changes)
        WakeAround(change);
    m_Changes.clear();

    for (Body* body : m_Admitted)
    {
        body->awaitsSupportCheck = false;
        if (body->motion == Motion::Held && !IsSupported(*body))
            Wake(*body);
    }
    m_Admitted.clear();
}

void RestKeeper::WakeAround(const Change& change)
{
    m_Space.FindSolids(change.bounds, m_Space.LayersMeeting(change.layer), m_Disturbed);
    for (const Fixture* fixture : m_Disturbed)
        if (fixture->id <= change.lastId)
            Wake(*fixture->body);
}

bool RestKeeper::IsSupported(const Body& body)
{
    for (const Fixture* fixture : body.fixtures)
    {
        m_Space.FindNeighbours(*fixture, fixture->bounds.Grown(kSupportGap), m_Neighbours);
        const auto carries = [&](const Fixture* other) {
            return other->body->motion != Motion::Awake && IsOver(*fixture, *other) &&
                   RestsOn(*fixture, *other, kSupportSlope);
        };
        if (std::ranges::any_of(m_Neighbours, carries))
            return true;
    }
    return false;
}

void RestKeeper::WakeIfKnocked(const Contact& contact, float deltaTime)
{
    if (contact.b->motion != Motion::Held)
        return;
    const float share = 2 * contact.a->mass / (contact.a->mass + contact.b->mass);
    for (const Contact::Point& point : contact.points())
    {
        const float approach = -glm::dot(contact.a->VelocityAt(point.where.point), point.where.normal);
        if (approach * share > kKnockSpeed && approach * deltaTime > point.where.distance)
            return Wake(*contact.b);
    }
}

void RestKeeper::HoldQuietBodies(std::span<const Contact> contacts, float deltaTime)
{
    for (Body* body : m_Awake)
        TrackQuiet(*body, deltaTime);
    for (bool isSpreading = true; isSpreading;)
        isSpreading = SpreadUnrest(contacts);

    for (Body* body : m_Awake)
        if (body->canRest)
            Hold(*body);
    std::erase_if(m_Awake, [](const Body* body) { return body->motion != Motion::Awake; });
}

} // namespace Engine::Simulation

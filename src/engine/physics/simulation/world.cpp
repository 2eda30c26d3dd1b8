#include "engine/physics/simulation/world.h"

namespace Engine::Simulation
{
namespace
{

constexpr float kMaxSpeed = 25.f;       // units a second; a step then covers half a unit at most
constexpr float kMaxSpin = 15.f;        // radians a second
constexpr float kKeptWhenLifted = 0.5f; // of the speed, each step; or a body would roll after the well that it leaves
constexpr float kSpinDrag = 0.5f;       // share of the spin lost in a second
constexpr float kRollingResistance = 12.f; // units a second squared at a ball's surface; with none it rolls for ever

Vec3 Shortened(Vec3 vector, float by)
{
    const float length = glm::length(vector);
    return length > by ? vector * (1.f - by / length) : Vec3(0.f);
}

Vec3 Limited(Vec3 vector, float limit)
{
    return vector - Shortened(vector, limit);
}

// The fixture's surroundings, and what it will fall through in this step.
Bounds SearchBox(const Fixture& fixture, float deltaTime)
{
    Bounds box = fixture.bounds.Grown(ContactFinder::kTouchDistance);
    box.min.y += std::min(fixture.body->velocity.y, 0.f) * deltaTime;
    return box;
}

// A turn on the spot about the vertical changes nothing for what is below or above.
bool OnlySwivels(const Pose& from, const Pose& to)
{
    constexpr float kTolerance = 0.01f;
    const Vec3 movedUp = to.rotation * (glm::conjugate(from.rotation) * kUp);
    return from.position == to.position && glm::distance(movedUp, kUp) < kTolerance;
}

} // namespace

void World::MakeKinematic(Body& body)
{
    m_Rest.Forget(body);
    body.motion = Motion::Kinematic;
    body.velocity = Vec3(0.f);
    body.angularVelocity = Vec3(0.f);
}

void World::MakeDynamic(Body& body)
{
    if (body.isDynamic())
        return;
    m_Rest.Admit(body);
    if (!body.fixtures.empty() || body.velocity != Vec3(0.f))
        m_Rest.Wake(body);
}

void World::Remove(Body& body)
{
    while (!body.fixtures.empty())
        Detach(*body.fixtures.back());
    m_Rest.Forget(body);
    std::erase(m_Driven, &body);
    body.motion = Motion::Static;
}

void World::Attach(Fixture& fixture, Body& body)
{
    m_Space.Attach(fixture, body);
    body.UpdateMassDistribution();
}

void World::Detach(Fixture& fixture)
{
    Body& body = *fixture.body;
    m_Rest.NoteChange(fixture);
    m_Space.Detach(fixture);
    body.UpdateMassDistribution();
    // It may have stood on that fixture.
    if (body.motion == Motion::Held)
        m_Rest.Admit(body);
}

void World::Reshape(Fixture& fixture, std::shared_ptr<const Solid> solid, const Pose& local)
{
    Body& body = *fixture.body;
    Disturb(body);
    fixture.solid = std::move(solid);
    fixture.local = local;
    body.UpdateMassDistribution();
    m_Space.Place(body);
    Disturb(body);
}

void World::SetLayer(Fixture& fixture, int layer)
{
    Disturb(*fixture.body);
    fixture.layer = layer;
}

void World::Teleport(Body& body, const Pose& pose)
{
    const bool disturbs = !OnlySwivels(body.pose, pose);
    if (disturbs)
        Disturb(body);
    else
        body.quietPose.rotation = pose.rotation;
    body.previousPose = {body.pose.position == pose.position ? body.previousPose.position : pose.position,
                         pose.rotation};
    body.pose = pose;
    m_Space.Place(body);
    if (disturbs)
        Disturb(body);
}

void World::Move(Body& body, Vec3 position, float deltaTime)
{
    if (position == body.pose.position)
        return;
    const Pose from = body.pose;
    Teleport(body, {position, from.rotation});
    body.previousPose = from;
    body.velocity = (position - from.position) / deltaTime;
    m_Driven.push_back(&body);
}

void World::Disturb(Body& body)
{
    if (body.fixtures.empty())
        return;
    m_Rest.Wake(body);
    for (const Fixture* fixture : body.fixtures)
        m_Rest.NoteChange(*fixture);
}

void World::Step(float deltaTime)
{
    ++m_StepCount;
    m_Rest.BeginStep();
    m_Finder.BeginStep(deltaTime);

    // By index: a knock adds to the list, and the knocked body then takes part in this very step.
    const std::vector<Body*>& awake = m_Rest.awake();
    for (size_t slot = 0; slot < awake.size(); ++slot)
    {
        awake[slot]->slot = static_cast<int>(slot);
        GatherContacts(*awake[slot], deltaTime);
    }
    for (const Contact& contact : m_Finder.contacts())
        contact.a->isTouching = contact.b->isTouching = true;

    for (Body* body : awake)
        Accelerate(*body, deltaTime);
    m_Solver.Solve(awake, m_Finder.contacts(), deltaTime);
    for (Body* body : awake)
        Advance(*body, deltaTime);

    for (Body* body : m_Driven)
        body->velocity = Vec3(0.f);
    m_Moved.assign(awake.begin(), awake.end());
    m_Moved.insert(m_Moved.end(), m_Driven.begin(), m_Driven.end());
    m_Driven.clear();
    m_Rest.HoldQuietBodies(m_Finder.contacts(), deltaTime);
}

void World::GatherContacts(Body& body, float deltaTime)
{
    body.previousPose = body.pose;
    body.contactStep = m_StepCount;
    body.isTouching = false;
    body.timeOnRim = std::exchange(body.isOnRim, false) ? body.timeOnRim + deltaTime : 0.f;
    body.shift = Vec3(0.f);
    for (const Fixture* fixture : body.fixtures)
    {
        if (fixture->isTrigger)
            continue;
        m_Space.FindNeighbours(*fixture, SearchBox(*fixture, deltaTime), m_Neighbours);
        for (const Fixture* other : m_Neighbours)
        {
            // Two awake bodies find each other, unless the upper falls fast: the pair belongs to the first that does.
            if (other->body->contactStep == m_StepCount && SearchBox(*other, deltaTime).Overlaps(fixture->bounds))
                continue;
            for (const Contact& contact : m_Finder.Collide(*fixture, *other))
                m_Rest.WakeIfKnocked(contact, deltaTime);
        }
    }
}

void World::Accelerate(Body& body, float deltaTime) const
{
    body.velocity = Limited(body.velocity + gravity * body.gravityScale * deltaTime, kMaxSpeed) * body.linearFactor;
    body.angularVelocity = Limited(body.angularVelocity * (1.f - kSpinDrag * deltaTime), kMaxSpin) * body.angularFactor;
    if (body.shift.y > 0.f)
        body.velocity *= kKeptWhenLifted;
    if (body.isRound && body.isTouching)
        body.angularVelocity = Shortened(body.angularVelocity, kRollingResistance / body.reach * deltaTime);
}

void World::Advance(Body& body, float deltaTime)
{
    const Vec3 center = body.worldCenter() + body.velocity * deltaTime + body.shift;
    if (const float spin = glm::length(body.angularVelocity); spin > 0.f)
        body.pose.rotation =
            glm::normalize(glm::angleAxis(spin * deltaTime, body.angularVelocity / spin) * body.pose.rotation);
    body.pose.position = center - body.pose.rotation * body.centerOfMass;
    m_Space.Place(body);
}

} // namespace Engine::Simulation

/*
 * Carries changes from the scene into the simulation and the resulting motion back. Components
 * list themselves when the game alters them; a step takes the lists over, advances the world,
 * shows the moved bodies and then reports triggers. Between steps, `Interpolate` shows those
 * bodies at a pose between the last two.
 */
#include "engine/physics/physics_scene.h"

#include "engine/loop/time.h"
#include "platform/run_state.h"

namespace Engine
{
using Simulation::Body;
using Simulation::Pose;

namespace
{

Pose PoseDuringLastStep(const Body& body, float fraction)
{
    if (fraction >= 1.f)
        return body.pose;
    const Quat rotation = glm::slerp(body.previousPose.rotation, body.pose.rotation, fraction);
    // Blends the centre of mass, not the origin, so that a spinning body turns about its centre.
    // If the centre rests at x = 1 and half a turn takes the origin from 0 to 2, blending origins
    // would draw it through the centre.
    const Vec3 center = Lerp(body.previousPose.ToWorld(body.centerOfMass), body.worldCenter(), fraction);
    return {center - rotation * body.centerOfMass, rotation};
}

} // namespace

PhysicsScene& PhysicsScene::Get()
{
    return Platform::RunState<PhysicsScene>();
}

// Kinematic bodies wait for the step, where a `MovePosition` may yet overrule their object.
void PhysicsScene::TakeChanges()
{
    std::erase_if(m_ChangedBodies, [](const Ref<RigidBody>& body) {
        if (!body)
            return true;
        // A kinematic body that is new is placed at once, but stays listed if it also has a
        // target.
        const bool waits = body->isRunning() && body->isKinematic() && (body->m_IsPlaced || body->m_Target);
        if (body->isRunning() && !(waits && body->m_IsPlaced))
            body->TakePlacement();
        body->m_IsListed = waits;
        return !waits;
    });

    // Colliders follow the bodies, so that they join bodies that already have their new pose.
    for (const Ref<Collider>& collider : m_ChangedColliders)
    {
        if (!collider)
            continue;
        collider->Sync();
        collider->m_IsListed = false;
    }
    m_ChangedColliders.clear();
}

void PhysicsScene::TakeKinematicMoves()
{
    for (const Ref<RigidBody>& body : m_ChangedBodies)
    {
        // `TakeChanges` must have run just before: it has dropped dead entries and left only
        // running kinematic bodies here.
        body->TakePlacement();
        body->TakeTarget();
        body->m_IsListed = false;
    }
    m_ChangedBodies.clear();
}

void PhysicsScene::Attach(Simulation::Fixture& fixture, Body& body)
{
    m_World.Attach(fixture, body);
    if (fixture.isTrigger)
        m_Triggers.Watch(fixture);
}

void PhysicsScene::Step()
{
    if (!autoSimulation)
        return;
    TakeChanges();
    TakeKinematicMoves();
    const auto start = std::chrono::steady_clock::now();
    m_World.Step(Time::kFixedDeltaTime);
    m_TimeStepped += std::chrono::steady_clock::now() - start;

    // Those that have just come to rest are still shown part of a step behind.
    std::erase_if(m_Moving, [](const Ref<RigidBody>& body) { return !body || body->isAwake(); });
    for (const Body* body : m_World.moved())
        m_Moving.push_back(body->owner);
    ShowMoving(1.f);
    // The bodies moved in this step are at the back of the list. With 3 that came to rest and 5
    // that moved, the first 3 go, now that they have been shown at their final pose.
    m_Moving.erase(m_Moving.begin(), m_Moving.end() - std::ssize(m_World.moved()));

    m_Triggers.Report(m_World.space());
}

void PhysicsScene::Interpolate(float fraction)
{
    if (!autoSimulation)
        return;
    TakeChanges();
    ShowMoving(fraction);
}

void PhysicsScene::ShowMoving(float fraction)
{
    m_IsPlacingObjects = true;
    for (const Ref<RigidBody>& body : m_Moving)
        if (body && body->m_IsPlaced && !body->m_IsListed)
            body->Show(PoseDuringLastStep(*body->m_Body, fraction));
    m_IsPlacingObjects = false;
}

} // namespace Engine

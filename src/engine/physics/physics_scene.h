#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/world.h"
#include "engine/physics/trigger_tracker.h"

#include <chrono>

namespace Engine
{

// Keeps the scene and the simulation in step, for the frame loop and the physics components. The game uses physics.h.
class PhysicsScene
{
public:
    static PhysicsScene& Get();

    bool autoSimulation = true;

    Simulation::World& world() { return m_World; }

    // Changes to objects are gathered, and taken over before the next step or cast.
    void NoteChanged(RigidBody& body) { m_ChangedBodies.push_back(body); }
    void NoteChanged(Collider& collider) { m_ChangedColliders.push_back(collider); }
    void TakeChanges();
    void Attach(Simulation::Fixture& fixture, Simulation::Body& body);
    void Detach(Simulation::Fixture& fixture) { m_World.Detach(fixture); }

    // True while physics itself is moving objects.
    bool isPlacingObjects() const { return m_IsPlacingObjects; }

    void Step();
    std::chrono::nanoseconds timeStepped() const { return m_TimeStepped; }
    // Shows the moving objects this share of the way through the last step.
    void Interpolate(float fraction);

private:
    void TakeKinematicMoves();
    void ShowMoving(float fraction);

    Simulation::World m_World;
    TriggerTracker m_Triggers;
    std::vector<Ref<RigidBody>> m_ChangedBodies;
    std::vector<Ref<Collider>> m_ChangedColliders;
    std::vector<Ref<RigidBody>> m_Moving;
    bool m_IsPlacingObjects = false;
    std::chrono::nanoseconds m_TimeStepped{0};
};

} // namespace Engine

#pragma once

#include "engine/physics/simulation/solid.h"

#include <cstdint>

namespace Engine
{
class Collider;
class RigidBody;
} // namespace Engine

namespace Engine::Simulation
{
struct Body;

// A collider as the simulation sees it.
struct Fixture
{
    Collider* owner = nullptr;
    std::shared_ptr<const Solid> solid;
    Pose local; // on its body
    int layer = 0;
    bool isTrigger = false;
    float friction = 0.f;

    // Kept by the world.
    Body* body = nullptr;
    uint64_t id = 0; // rises with every attachment; all orders follow it and never an address, so runs repeat exactly
    Pose pose;
    Bounds bounds;
    void* leaf = nullptr;

    bool isAttached() const { return body != nullptr; }
};

enum class Motion
{
    Static,    // has no rigid body
    Kinematic, // goes where it is told
    Held,      // dynamic, but at rest: as immovable and as free of cost as the ground, until it is disturbed
    Awake,
};

struct Body
{
    RigidBody* owner = nullptr;
    Motion motion = Motion::Static;
    Pose pose;
    Vec3 velocity{0.f}; // of the centre of mass
    Vec3 angularVelocity{0.f};

    float mass = 1.f;
    float gravityScale = 1.f;
    Vec3 linearFactor{1.f}; // 0 freezes an axis
    Vec3 angularFactor{1.f};

    // The rest is kept by the world.
    std::vector<Fixture*> fixtures;
    Pose previousPose; // before the last step that moved it

    // From its fixtures.
    Vec3 centerOfMass{0.f};
    Vec3 unitInertia{1.f};
    float reach = 0.f; // from the centre of mass to the farthest corner
    bool isRound = false;

    // Coming to rest.
    bool awaitsSupportCheck = false;
    Pose quietPose; // it has stayed near this pose for `quietTime`
    float quietTime = 0.f;
    bool canRest = false;

    // Within a step.
    uint64_t contactStep = 0; // the last step in which its contacts were gathered
    int slot = -1;            // among the awake bodies
    bool isTouching = false;

    // On the rim of a well.
    bool isOnRim = false;
    float timeOnRim = 0.f;
    Vec3 shift{0.f}; // how far it makes way for the rim in this step

    bool isDynamic() const { return motion == Motion::Held || motion == Motion::Awake; }
    Vec3 worldCenter() const { return pose.ToWorld(centerOfMass); }
    Vec3 VelocityAt(Vec3 point) const { return velocity + glm::cross(angularVelocity, point - worldCenter()); }

    void UpdateMassDistribution();
};
} // namespace Engine::Simulation

#pragma once

#include "engine/physics/simulation/pose.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace Engine
{
namespace Simulation
{
struct Body;
}

struct BodyConstraints
{
    bool freezeHeight = false;
    bool freezeRotation = false;
};

// Lets physics move its object, with the colliders on it and below it. A dynamic body that is placed on something
// starts at rest, and costs nothing until it is knocked, loses its support, changes layer or is given a velocity.
// Between steps the object is shown part of the way from the previous step to the last.
class RigidBody final : public Component
{
public:
    RigidBody();
    ~RigidBody() override;

    // A kinematic body ignores gravity and collisions, and goes where it is put.
    bool isKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool isKinematic);
    void SetMass(float mass);
    void SetUseGravity(bool useGravity);
    void SetConstraints(BodyConstraints constraints);

    // The setters do nothing to a kinematic body.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& velocity);

    // Where the last step left it. Use this, not the object's position, in a fixed update.
    Vec3 position();
    // Puts body and object there at once.
    void SetPosition(const Vec3& position);
    // Takes a kinematic body there in the next step, pushing what is in its way. It overrules any placing of the
    // object since the last step.
    void MovePosition(const Vec3& position);

    bool isAwake() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    friend class Collider;
    friend class PhysicsScene;

    void MarkChanged();
    void ReportColliders();
    void TakePlacement();
    void TakeTarget();
    void Show(const Simulation::Pose& pose);

    std::unique_ptr<Simulation::Body> m_Body;
    Simulation::Pose m_Shown; // how we last saw or left the object: any difference is the game's doing
    std::optional<Vec3> m_Target;
    bool m_IsKinematic = false;
    bool m_IsPlaced = false;
    bool m_IsListed = false;
};

} // namespace Engine

#pragma once

#include "engine/math/shapes.h"
#include "engine/physics/collision_shape.h"
#include "engine/scene/component.h"

namespace Engine
{
namespace Simulation
{
struct Body;
struct Fixture;
} // namespace Simulation

class RigidBody;

// Gives its object a shape in the physics world, on the object's layer and at the object's scale:
//
//     floor.Add<Collider>(CollisionShape::Box({1.f, 2.f, 1.f}, {0.f, -1.f, 0.f}));
//
// It belongs to the nearest rigid body on or above its object; without one it is part of the scenery.
class Collider final : public Component
{
public:
    enum class Kind
    {
        Solid,
        Trigger, // stops nothing, but tells the `TriggerListener`s of its object what is inside it
    };

    explicit Collider(CollisionShape shape = {}, Kind kind = Kind::Solid);
    ~Collider() override;

    const CollisionShape& shape() const { return m_Shape; }
    void SetShape(CollisionShape shape);
    bool isTrigger() const;
    // Of two colliders that touch, the more slippery one counts.
    float friction() const;
    void SetFriction(float friction);

    // Null for scenery.
    RigidBody* attachedBody() const;
    // In the world, where the object stands now.
    Bounds bounds() const;
    // In the object's own space.
    Bounds localBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

private:
    friend class PhysicsScene;
    friend class RigidBody;

    void MarkChanged();
    void Sync();
    void Withdraw();
    Simulation::Body& SceneryBody();

    CollisionShape m_Shape;
    std::unique_ptr<Simulation::Fixture> m_Fixture;
    std::unique_ptr<Simulation::Body> m_SceneryBody;
    bool m_IsListed = false;
};

// For components that sit beside a trigger. The calls come after each physics step. A collider that is switched
// off inside the trigger gets no exit.
class TriggerListener
{
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // At every step, the one of the entry included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

} // namespace Engine

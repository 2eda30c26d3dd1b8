#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/physics/collider.h"

namespace Vexlo
{

// Marks where the hole starts in a level's template.
class PlayerHoleStartPoint : public Component
{};

// An earlier hole, which takes whatever lies wholly inside its trigger. The game's hole is `Hole`.
class PlayerHole : public _BaseBehaviour, public TriggerListener
{
public:
    Ref<RigidBody> rb;
    Ref<Collider> triggerCollider;

    void SetStartPosition(const Vec3& position);
    // Only turns the object that way.
    void Move(const Vec2& direction);
    static bool IsColliderCompletelyInTrigger(const Bounds& triggerBounds, const Bounds& otherBounds);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace Vexlo

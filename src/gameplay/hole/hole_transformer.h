#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class RigidBody;
}

namespace Vexlo
{

// The hole's movement body: physics moves it and the border stops it, and the hole follows.
class HoleTransformer : public BaseBehaviour
{
public:
    Ref<RigidBody> rb;

    void Move(const Vec3& velocity);
    // Where the coming step takes it unless a wall is in the way.
    Vec3 NextPosition() const;

    void OnFixedUpdate() override;

private:
    Vec3 m_Velocity{0.f};
};

} // namespace Vexlo

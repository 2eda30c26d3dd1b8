#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class RigidBody;
}

namespace Vexlo
{

class Hole;
class HoleTransformer;

// Steers the movement body by the joystick, and keeps the hole on it. Only the stick's direction counts.
class HoleController : public _BaseBehaviour
{
public:
    Ref<HoleTransformer> transformer;
    Ref<SceneObject> direction; // the arrow
    Ref<RigidBody> rb;

    // Of length 1 or 0; y is forward.
    void Move(const Vec2& heading);
    void SetPosition(const Vec3& position);
    void SetScale(float scale);

    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    void PointArrow(const Vec2& input);

    Ref<Hole> m_Hole;
};

} // namespace Vexlo

#include "gameplay/hole/hole_transformer.h"

#include "engine/physics/rigid_body.h"

namespace Vexlo
{

void HoleTransformer::Move(const Vec3& velocity)
{
    m_Velocity = velocity;
    rb->SetVelocity(velocity);
}

Vec3 HoleTransformer::NextPosition() const
{
    return rb->position() + m_Velocity * Time::kFixedDeltaTime;
}

// A wall takes speed away. Given back only once a frame, the hole would slide along it differently at each frame rate.
void HoleTransformer::OnFixedUpdate()
{
    rb->SetVelocity(m_Velocity);
}

} // namespace Vexlo

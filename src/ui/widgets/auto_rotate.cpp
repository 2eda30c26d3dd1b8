/*
 * Each frame turns the object a little further: multiplying on the right turns it about its own
 * axes, on the left about the world's.
 */
#include "ui/widgets/auto_rotate.h"

#include "engine/loop/time.h"

namespace Vexlo
{

void AutoRotate::OnUpdate()
{
    const Quat turn = FromEuler(rotateVector * Time::deltaTime());
    if (rotateSpace == spaceEnum::Local)
        object().SetLocalRotation(glm::normalize(object().localRotation() * turn));
    else
        object().SetRotation(glm::normalize(turn * object().rotation()));
}

} // namespace Vexlo

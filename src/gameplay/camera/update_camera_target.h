#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// What the play camera is to follow, and from how far.
struct UpdateCameraTarget
{
    Ref<SceneObject> target;
    float cameraDistance = 0.f;
};

} // namespace Vexlo

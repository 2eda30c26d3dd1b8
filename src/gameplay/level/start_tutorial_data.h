#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// The payload of START_TUTORIAL.
struct StartTutorialData
{
    Ref<SceneObject> holeTransform;
};

} // namespace Vexlo

#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// The payload of START_TUTORIAL.
struct StartTutorialData
{
    Ref<SceneObject> holeTransform;
};

// The payload of HELPER_TUTORIAL, which is not in use.
struct HelperTutorialData
{};

} // namespace Vexlo

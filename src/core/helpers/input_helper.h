#pragma once

#include "core/prelude.h"

namespace Engine
{
class Camera;
}

namespace Vexlo::InputHelper
{

// True for as long as the finger is down.
bool IsClickDown();
Vec3 GetClickScreenPos();
Vec3 GetClickWorldPos(const Camera& camera);

} // namespace Vexlo::InputHelper

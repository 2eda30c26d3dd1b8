#include "core/helpers/input_helper.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Vexlo::InputHelper
{

bool IsClickDown()
{
    return Input::isPointerHeld();
}

Vec3 GetClickScreenPos()
{
    return {Input::pointerPosition(), 0.f};
}

Vec3 GetClickWorldPos(const Camera& camera)
{
    return camera.ScreenToWorldPoint(GetClickScreenPos());
}

} // namespace Vexlo::InputHelper

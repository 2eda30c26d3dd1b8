#include "support/harness/thumb.h"

#include "core/registry/accessors.h"
#include "engine/canvas/joystick.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace Vexlo::Thumb
{
namespace
{

// Clear of the buttons at the top and at the bottom.
Vec2 RestingPlace()
{
    return Vec2(Screen::size()) * Vec2(0.5f, 0.4f);
}

// Short of full tilt, which would pull the stick's centre along.
float TiltPixels()
{
    const RectTransform& area = joystick().rectTransform();
    return 0.6f * glm::distance(area.LocalToScreen({joystick().radius, 0.f}), area.LocalToScreen({0.f, 0.f}));
}

} // namespace

void Push(const Vec2& direction)
{
    if (joystick().isHeld())
        Input::FeedPointer(RestingPlace() + Normalized(direction) * TiltPixels(), true);
    else
        Input::FeedPointer(RestingPlace(), !Input::isPointerHeld()); // a stick that the game let go needs a new press
}

void Lift()
{
    if (Input::isPointerHeld())
        Input::FeedPointer(Input::pointerPosition(), false);
}

} // namespace Vexlo::Thumb

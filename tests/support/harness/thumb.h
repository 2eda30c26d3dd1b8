#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// Works the joystick as a player does, through the pointer. Call one of these before each frame.
namespace Thumb
{

// Tilts the stick that way (y is up the screen), or centres it for a zero direction. A stick that is not held is
// pressed first, which takes a frame.
void Push(const Vec2& direction);
void Lift();

} // namespace Thumb

} // namespace Vexlo

#pragma once

#include "core/prelude.h"
#include "engine/math/shapes.h"

#include <array>

namespace Vexlo::Sight
{

// Where the hole of the running level shows on the screen, in pixels: its ring, its "Lv.N" and its bar.
std::array<Rect, 3> HoleParts();

} // namespace Vexlo::Sight

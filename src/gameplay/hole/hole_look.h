#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// The outer edge of the ring's white trim, as a share of the hole's diameter.
inline constexpr float kHoleTrimOuter = 0.62f;

// Gives the object the look of a hole of radius 0.5: the opening, its dark wall and the bright ring.
void BuildHoleLook(SceneObject& holeGraphics);

} // namespace Vexlo

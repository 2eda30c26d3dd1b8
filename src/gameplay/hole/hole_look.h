#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// Gives the object the look of a hole of radius 0.5: the opening, its dark wall and the bright ring.
void BuildHoleLook(SceneObject& holeGraphics);

} // namespace Vexlo

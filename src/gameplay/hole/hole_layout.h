#pragma once

#include "core/prelude.h"

namespace Vexlo
{

class Hole;

// The radius of the hole's movement body, as a share of the hole's diameter: the border stops the opening at its foot.
// Less, and the opening slides under the border; more, up to the ring's outer edge, and a hole that has grown no
// longer reaches the small items along the border.
inline constexpr float kHoleBodyRadius = 0.5f;

// Puts the hole and its movement body under `parent`, and sets which layers collide. Call it inside `Scene::Build`.
Hole& BuildHole(SceneObject& parent);

} // namespace Vexlo

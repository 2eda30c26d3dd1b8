#pragma once

#include "core/prelude.h"
#include "engine/math/shapes.h"

namespace Vexlo
{

class Hole;

// The radius of the opening, as a share of the hole's diameter: what falls in is what has its middle over it.
inline constexpr float kHoleOpeningRadius = 0.5f;

// The radius of the hole's movement body, as a share of the hole's diameter: the border stops the opening at its foot.
// Less, and the opening slides under the border; more, up to the ring's outer edge, and a hole that has grown no
// longer reaches the small items along the border. Above 0.35 the opening no longer reaches into a square corner: at
// 0.5 it misses what lies nearer to both walls than 0.15 of its diameter (1.1 units for the largest hole), so the
// level checks keep each item within reach of the smallest hole that takes it.
inline constexpr float kHoleBodyRadius = 0.5f;

// What the hole shows of itself, in its own units: the ring, and the level with the bar at its largest in front of it.
Bounds HoleShownBounds(const Hole& hole);

// Puts the hole and its movement body under `parent`, and sets which layers collide. Call it inside `Scene::Build`.
Hole& BuildHole(SceneObject& parent);

} // namespace Vexlo

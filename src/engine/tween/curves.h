#pragma once

#include "engine/tween/property_animation.h"

// The ways in which a property can travel from its start value.
namespace Engine::Curves
{

TweenCurve Straight(TweenValue to);
// Euler angles: each turns by at most 180 degrees.
TweenCurve ShortestTurn(Vec3 to);
// Straight, with `jumps` arcs of `height` on top.
TweenCurve Jump(Vec3 to, float height, int jumps);
// Out to `offset`, then in dying swings back to the start.
TweenCurve Punch(Vec3 offset, int swings, float elasticity);
// Uneven swings of up to `strength` either way, ending at the start.
TweenCurve Shake(Vec3 strength, int swings, float randomness, bool fadesOut);

} // namespace Engine::Curves

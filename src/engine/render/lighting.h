#pragma once

#include "engine/math/math.h"

// The one light of the world: a high sun at the viewer's left, under a bright sky. The shaders and the icon painter
// share these numbers, so that a thing and its icon look alike.
namespace Engine::Lighting
{

inline constexpr Vec3 kTowardSun{-0.42f, 0.75f, -0.511f}; // of unit length
inline constexpr Vec3 kSun{0.46f, 0.43f, 0.36f};
inline constexpr Vec3 kSky{0.66f, 0.68f, 0.74f};    // reaches faces that look up
inline constexpr Vec3 kBounce{0.62f, 0.56f, 0.57f}; // reaches faces that look down
inline constexpr float kWrap = 0.25f;               // how far the sun creeps round a shape; more is softer
inline constexpr float kHighlight = 0.24f;          // 0 is chalk, 1 is glass
inline constexpr float kHighlightSize = 0.46f;      // the sine of the tilt at which it has faded out

} // namespace Engine::Lighting

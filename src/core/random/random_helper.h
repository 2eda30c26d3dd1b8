#pragma once

#include "core/prelude.h"
#include "engine/math/shapes.h"

namespace Engine
{
class Collider;
}

namespace Vexlo::RandomHelper
{

// In [min, max).
int Range(int min, int max);
// In [min, max].
float Range(float min, float max);
// In [min, max), and the same for the same arguments on every device.
int RangeWithSeed(int seed, int min, int max);

Vec3 RandomPointInBounds(const Bounds& box);
// A place in the world within a box collider, however it is turned.
Vec3 GetRandomPointInsideCollider(const Collider& box);

} // namespace Vexlo::RandomHelper

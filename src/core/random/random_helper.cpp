/*
 * Draws numbers and points at random. Range uses the platform's generator, while RangeWithSeed
 * builds a new one for each call, so earlier draws cannot affect it.
 */
#include "core/random/random_helper.h"

#include "core/random/subtractive_random.h"
#include "engine/physics/collider.h"
#include "platform/random.h"

namespace Vexlo::RandomHelper
{

int Range(int min, int max)
{
    return Platform::Random::Range(min, max);
}

float Range(float min, float max)
{
    return Platform::Random::Range(min, max);
}

int RangeWithSeed(int seed, int min, int max)
{
    return SubtractiveRandom(seed).Next(min, max);
}

Vec3 RandomPointInBounds(const Bounds& box)
{
    // Braces fix the order of the draws.
    return {Range(box.min.x, box.max.x), Range(box.min.y, box.max.y), Range(box.min.z, box.max.z)};
}

Vec3 GetRandomPointInsideCollider(const Collider& box)
{
    // The point is drawn in the collider's local space and transformed afterwards, so it follows
    // the object's rotation.
    return box.object().TransformPoint(RandomPointInBounds(box.localBounds()));
}

} // namespace Vexlo::RandomHelper

#pragma once

#include "core/prelude.h"

namespace Vexlo::MathHelper
{

// None of these three clamps.
float Lerp(float from, float to, float rel);
float InvLerp(float from, float to, float value);
float Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value);

// `max` wins when the two limits cross.
int ClampInt(int value, int min, int max);

// Component by component.
Vec3 DivideVector(const Vec3& a, const Vec3& b);
Vec3 MultiplyVector(const Vec3& a, const Vec3& b);

void SetRandomSeed(int seed);
// An index, each as likely as its ratio; when no ratio is above 0, any index below `itemLength`.
int GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength);
int GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength);
// An index below `itemCount` that is not yet used. Fails when all are.
int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount);

// To the nearest whole number. A positive half goes up, a negative one to the even neighbour.
int RoundCeilToInt(float f);
// The same, with 1 in place of 0.
int RoundCeilToIntGreaterZero(float f);

} // namespace Vexlo::MathHelper

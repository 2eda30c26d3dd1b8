#include "core/helpers/math_helper.h"

#include "core/random/random_utils.h"

namespace Vexlo::MathHelper
{

float Lerp(float from, float to, float rel)
{
    return (1.f - rel) * from + rel * to;
}

float InvLerp(float from, float to, float value)
{
    return (value - from) / (to - from);
}

float Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value)
{
    return Lerp(targetFrom, targetTo, InvLerp(origFrom, origTo, value));
}

int ClampInt(int value, int min, int max)
{
    return std::min(std::max(value, min), max);
}

Vec3 DivideVector(const Vec3& a, const Vec3& b)
{
    return a / b;
}

Vec3 MultiplyVector(const Vec3& a, const Vec3& b)
{
    return a * b;
}

void SetRandomSeed(int seed)
{
    Platform::Random::Seed(seed);
}

int GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength)
{
    const float draw = ratio.empty() ? 0.f : Platform::Random::Range(0.f, RandomUtils::TotalWeight(ratio));
    float sum = 0.f;
    for (size_t i = 0; i < ratio.size(); ++i)
    {
        if (ratio[i] <= 0.f)
            continue;
        sum += ratio[i];
        if (draw <= sum)
            return static_cast<int>(i);
    }
    return Platform::Random::Range(0, itemLength);
}

int GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength)
{
    return GetRandomIndexByRatioList(std::vector<float>(ratio.begin(), ratio.end()), itemLength);
}

int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount)
{
    std::vector<int> unused;
    for (int index = 0; index < itemCount; ++index)
        if (std::ranges::find(listUsed, index) == listUsed.end())
            unused.push_back(index);
    return RandomUtils::Sample(unused);
}

int RoundCeilToInt(float f)
{
    return static_cast<int>(f > 0.f ? std::lround(f) : std::lrint(f));
}

int RoundCeilToIntGreaterZero(float f)
{
    const int rounded = RoundCeilToInt(f);
    return rounded == 0 ? 1 : rounded;
}

} // namespace Vexlo::MathHelper

/*
 * Shapes the draws of its own generator into ranges, points and weighted picks; each draw advances
 * that generator, so reordering calls changes the results.
 */
#include "core/random/random_pro.h"

#include "core/random/random_utils.h"

#include <limits>

namespace Vexlo
{

int RandomPro::RangeFromTo(int min, int max)
{
    // The generator excludes its upper end, so max + 1 is passed below, which would overflow here.
    if (max == std::numeric_limits<int>::max())
        throw std::invalid_argument("The maximum of a closed random range is too large");
    return m_RNG.Next(min, max + 1);
}

float RandomPro::Range(float min, float max)
{
    return Lerp(min, max, static_cast<float>(m_RNG.NextDouble()));
}

Vec3 RandomPro::InsideUnitSphere()
{
    return {Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
}

int RandomPro::WeightRandom(const std::vector<float>& weights)
{
    return RandomUtils::IndexAtWeight(weights, Range(0.f, RandomUtils::TotalWeight(weights)));
}

} // namespace Vexlo

/*
 * Picks an index by weight and holds the generator shared by the seeded picks and shuffles.
 * WeightRandom draws from the platform's generator instead.
 */
#include "core/random/random_utils.h"

#include "platform/run_state.h"

#include <numeric>

namespace Vexlo::RandomUtils
{

SubtractiveRandom& rng()
{
    struct SharedRandom : SubtractiveRandom
    {};
    return Platform::RunState<SharedRandom>();
}

float TotalWeight(std::span<const float> weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0.f);
}

int IndexAtWeight(std::span<const float> weights, float target)
{
    float sum = 0.f;
    for (size_t i = 0; i < weights.size(); ++i)
    {
        // With weights 1, 2, 1 and a target of 2.5 the sums are 1 and 3, so index 1 is returned.
        sum += weights[i];
        if (target < sum)
            return static_cast<int>(i);
    }
    return 0;
}

int WeightRandom(const std::vector<float>& weights)
{
    return IndexAtWeight(weights, Platform::Random::Range(0.f, TotalWeight(weights)));
}

} // namespace Vexlo::RandomUtils

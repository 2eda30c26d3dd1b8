#pragma once

#include "core/random/subtractive_random.h"
#include "platform/random.h"

#include <span>

// Picks from lists. Picking from an empty list fails.
namespace Vexlo::RandomUtils
{

// Starts with an arbitrary seed; every `SampleWithSeed` seeds it anew.
SubtractiveRandom& rng();

float TotalWeight(std::span<const float> weights);
// The first index whose running sum exceeds `target`, or 0.
int IndexAtWeight(std::span<const float> weights, float target);
// An index, each as likely as its weight.
int WeightRandom(const std::vector<float>& weights);

template <class T>
T Sample(const std::vector<T>& list)
{
    return list.at(Platform::Random::Range(0, static_cast<int>(list.size())));
}

// Depends on nothing but the seed and the list.
template <class T>
T SampleWithSeed(const std::vector<T>& list, int seed)
{
    rng() = SubtractiveRandom(seed);
    return list.at(rng().Next(static_cast<int>(list.size())));
}

template <class T>
void Shuffle(std::vector<T>& list)
{
    rng().Shuffle(list);
}

} // namespace Vexlo::RandomUtils

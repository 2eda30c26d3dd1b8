#pragma once

#include "core/prelude.h"
#include "core/random/subtractive_random.h"

#include <map>
#include <numeric>
#include <optional>

namespace Vexlo
{

// Draws from a generator of its own, so that a seed gives the same run of results whatever else is drawn.
class RandomPro
{
public:
    RandomPro() = default;
    explicit RandomPro(int seed) : m_RNG(seed) {}

    bool BinaryChoice() { return m_RNG.Next(0, 2) == 1; }
    // Both ends included.
    int RangeFromTo(int min, int max);
    // In [min, max).
    int Range(int min, int max) { return m_RNG.Next(min, max); }
    float Range(float min, float max);
    // Despite the name, a point of the cube from -1 to 1.
    Vec3 InsideUnitSphere();

    // An index, each as likely as its weight.
    int WeightRandom(const std::vector<float>& weights);

    template <class T>
    std::pair<T, float> WeightRandom(const std::map<T, float>& weightOf)
    {
        std::vector<float> weights;
        for (const auto& entry : weightOf)
            weights.push_back(entry.second);
        return std::vector<std::pair<T, float>>(weightOf.begin(), weightOf.end()).at(WeightRandom(weights));
    }

    // Fails for an empty list.
    template <class T>
    T Sample(const std::vector<T>& list)
    {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class T>
    std::optional<T> SampleWhere(const std::vector<T>& list, auto predicate)
    {
        m_ListIndex.resize(list.size());
        std::iota(m_ListIndex.begin(), m_ListIndex.end(), 0);
        Shuffle(m_ListIndex);
        for (const int index : m_ListIndex)
            if (predicate(list[index]))
                return list[index];
        return std::nullopt;
    }

    template <class T>
    void Shuffle(std::vector<T>& list)
    {
        m_RNG.Shuffle(list);
    }

private:
    SubtractiveRandom m_RNG;
    std::vector<int> m_ListIndex;
};

} // namespace Vexlo

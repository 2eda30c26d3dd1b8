#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace Vexlo
{

// Knuth's subtractive generator. Levels store seeds for it, so its draws must never change.
class SubtractiveRandom
{
public:
    // With an arbitrary seed.
    SubtractiveRandom();
    explicit SubtractiveRandom(int seed);

    // One raw draw, in [0, 2^31 - 1).
    int Next();
    // In [0, count). Fails for a negative count.
    int Next(int count);
    // In [min, max), or min when the two are equal. Fails when min > max.
    int Next(int min, int max);
    // In [0, 1).
    double NextDouble();

    template <class T>
    void Shuffle(std::vector<T>& list)
    {
        for (int count = static_cast<int>(list.size()); count > 1; --count)
            std::iter_swap(list.begin() + Next(count), list.begin() + (count - 1));
    }

private:
    static constexpr size_t kWordCount = 55;

    double NextWideDouble();

    std::array<std::int32_t, kWordCount + 1> m_State{}; // counted from 1
    size_t m_Lead = 0;
    size_t m_Lag = 21;
};

} // namespace Vexlo

/*
 * Produces a repeatable sequence from a seed. The constructor fills and mixes a table of words,
 * and each raw draw subtracts one word from another and stores the result back. Fractions and
 * ranges are scaled from raw draws, so using one more or one fewer shifts all later results.
 */
#include "core/random/subtractive_random.h"

#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>

namespace Vexlo
{
namespace
{

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;
constexpr int kSeedStride = 21;
constexpr int kMixLag = 30;
constexpr int kMixPasses = 4;

// Large seeds make the subtraction wrap round, and the sequence depends on it.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lift(std::int32_t value)
{
    return value < 0 ? value + MBIG : value;
}

} // namespace

SubtractiveRandom::SubtractiveRandom() : SubtractiveRandom(static_cast<int>(std::random_device()())) {}

SubtractiveRandom::SubtractiveRandom(int seed)
{
    // The absolute value of the smallest int does not fit an int, so MBIG replaces it.
    std::int32_t previous = MSEED - (seed == std::numeric_limits<int>::min() ? MBIG : std::abs(seed));
    std::int32_t next = 1;
    m_State[kWordCount] = previous;
    for (size_t i = 1; i < kWordCount; ++i)
    {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill slots 1 to 54 once
        // each; slot 55 was set above.
        const std::int32_t word = m_State[kSeedStride * i % kWordCount] = next;
        next = Lift(WrappingDifference(previous, word));
        previous = word;
    }
    for (int pass = 0; pass < kMixPasses; ++pass)
    {
        // Works in place, so later words read words already mixed in this pass: slot 1 reads slot
        // 32, but slot 25 reads the new slot 1.
        for (size_t i = 1; i <= kWordCount; ++i)
            m_State[i] = Lift(WrappingDifference(m_State[i], m_State[1 + (i + kMixLag) % kWordCount]));
    }
}

int SubtractiveRandom::Next()
{
    // Both positions run from 1 to 55 and skip slot 0; the first draw uses slots 1 and 22.
    m_Lead = m_Lead % kWordCount + 1;
    m_Lag = m_Lag % kWordCount + 1;
    const std::int32_t difference = WrappingDifference(m_State[m_Lead], m_State[m_Lag]);
    // Lowering MBIG by one keeps NextDouble below 1.
    m_State[m_Lead] = difference == MBIG ? MBIG - 1 : Lift(difference);
    return m_State[m_Lead];
}

int SubtractiveRandom::Next(int count)
{
    return Next(0, count);
}

int SubtractiveRandom::Next(int min, int max)
{
    if (min > max)
        throw std::invalid_argument("The minimum of a random range is above its maximum");
    // The width of two ints may not fit an int. A width of 0 still uses up a draw.
    const std::int64_t width = std::int64_t{max} - min;
    const double draw = width <= MBIG ? NextDouble() : NextWideDouble();
    return static_cast<int>(min + static_cast<std::int64_t>(draw * static_cast<double>(width)));
}

double SubtractiveRandom::NextDouble()
{
    return Next() * (1.0 / MBIG);
}

// One raw draw has too few values for a range wider than 2^31, so a second one gives it a sign.
double SubtractiveRandom::NextWideDouble()
{
    // The size is drawn before the sign, and swapping them would change the sequence.
    const double size = Next();
    const double draw = Next() % 2 == 0 ? -size : size;
    return (draw + (MBIG - 1.0)) / (2.0 * MBIG - 1.0);
}

} // namespace Vexlo

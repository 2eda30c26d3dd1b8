/*
 * Draws numbers from one engine per run, which starts from a random seed until Seed replaces it.
 * Each float draw, and each int draw over a non-empty range, advances it once; NewUuid reads the
 * random device instead.
 */
#include "platform/random.h"

#include "platform/run_state.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

namespace Platform::Random
{
namespace
{

// The standard distributions differ between libraries, so a seed would not travel; only the engine is used.
struct Generator
{
    std::mt19937_64 engine{std::random_device{}()};
};

std::uint64_t Next()
{
    return RunState<Generator>().engine();
}

} // namespace

void Seed(std::uint64_t seed)
{
    RunState<Generator>().engine.seed(seed);
}

float Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

int Range(int min, int max)
{
    // In 64 bits the widest int range cannot overflow. A reversed range counts down: from 5 to 2
    // the span is -3, which gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0)
        return min;
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float Value()
{
    constexpr std::uint64_t kLargestExactFloat = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargestExactFloat) / kLargestExactFloat;
}

std::string NewUuid()
{
    std::random_device source;
    const auto bits = [&source](int count) { return source() >> (32 - count); };
    constexpr unsigned kVariantBit = 0x8000;
    // The fourth group runs from 8000 to bfff, as 14 random bits reach 3fff at most.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12),
                       kVariantBit | bits(14), bits(16), bits(32));
}

} // namespace Platform::Random

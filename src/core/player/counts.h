#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vexlo
{

// A count stops at the ends of its range: a huge payout must not wrap round into a debt.
constexpr int Saturated(std::int64_t count)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int count, int added)
{
    return Saturated(std::int64_t{count} + added);
}

// What is left after spending, never below 0.
constexpr int Remainder(int count, int spent)
{
    return std::max(0, Saturated(std::int64_t{count} - spent));
}

} // namespace Vexlo

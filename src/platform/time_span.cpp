/*
 * Builds time spans from fractional units and adds or subtracts them with an overflow check. The
 * factories for larger units multiply their way down, from days to hours to minutes to seconds, so
 * the rounding and the range check happen once, in FromMilliseconds.
 */
#include "platform/time_span.h"

#include <cmath>
#include <stdexcept>

namespace Platform
{
namespace
{

[[noreturn]] void FailTooLong()
{
    throw std::out_of_range("The time span is too long");
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    // The limit is 922337203685477 ms, which a double holds exactly, so the multiplication by
    // 10,000 below cannot overflow.
    constexpr std::int64_t kLimit = Max().ticks() / kTicksPerMillisecond;
    const double rounded = std::round(milliseconds);
    // NaN needs a test of its own because its comparison with the limit is false; infinity fails
    // the limit test.
    if (std::isnan(rounded) || std::abs(rounded) > static_cast<double>(kLimit))
        FailTooLong();
    return TimeSpan(static_cast<std::int64_t>(rounded) * kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return FromMilliseconds(seconds * 1000);
}

TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return FromSeconds(minutes * 60);
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return FromMinutes(hours * 60);
}

TimeSpan TimeSpan::FromDays(double days)
{
    return FromHours(days * 24);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(m_Ticks, other.m_Ticks, &sum))
        FailTooLong();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(m_Ticks, other.m_Ticks, &difference))
        FailTooLong();
    return TimeSpan(difference);
}

} // namespace Platform

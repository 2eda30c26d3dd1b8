/*
 * Holds a length of time as one signed 64-bit tick count and converts it to and from everyday
 * units. The factories turn fractional units into ticks, the part getters split the count as a
 * clock would, and the total getters give the whole span in one unit. Sums, differences and
 * negation all pass through the two checked operators, while the constructor takes its ticks as
 * they are.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace Platform
{

// A signed length of time in ticks of 100 nanoseconds. Arithmetic that overflows throws std::out_of_range.
class TimeSpan
{
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    // A default span is zero, which unary minus relies on as its starting point.
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

    // These round to the nearest millisecond, halves away from zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t ticks() const { return m_Ticks; }

    // The parts as a clock shows them (hours of the day, minutes of the hour), cut towards zero.
    constexpr int days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    // The remainder drops whole days before the division. A span of 90 minutes gives 1 here and 30
    // from minutes(); a span of -90 minutes gives -1 and -30, because both operators keep the
    // sign.
    constexpr int hours() const { return static_cast<int>(m_Ticks % kTicksPerDay / kTicksPerHour); }
    constexpr int minutes() const { return static_cast<int>(m_Ticks % kTicksPerHour / kTicksPerMinute); }
    constexpr int seconds() const { return static_cast<int>(m_Ticks % kTicksPerMinute / kTicksPerSecond); }
    constexpr int milliseconds() const { return static_cast<int>(m_Ticks % kTicksPerSecond / kTicksPerMillisecond); }

    constexpr double totalDays() const { return In(kTicksPerDay); }
    constexpr double totalHours() const { return In(kTicksPerHour); }
    constexpr double totalMinutes() const { return In(kTicksPerMinute); }
    constexpr double totalSeconds() const { return In(kTicksPerSecond); }
    constexpr double totalMilliseconds() const { return In(kTicksPerMillisecond); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Going through the checked subtraction makes the negation of Min() throw, as its positive
    // counterpart is one tick more than Max().
    TimeSpan operator-() const { return TimeSpan() - *this; }
    // The sum is complete before the assignment, so a throw leaves this span unchanged.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Both sides become doubles first, so the fraction is kept: 90 minutes gives 1.5 hours.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(m_Ticks) / static_cast<double>(unit); }

    std::int64_t m_Ticks = 0;
};

} // namespace Platform

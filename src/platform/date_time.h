#pragma once

#include "platform/time_span.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

enum class DateTimeKind
{
    Unspecified,
    Utc,
    Local
};

// A reading of a wall clock: ticks of 100 nanoseconds since 0001-01-01 00:00, up to the end of the year 9999.
// Leaving that range throws std::out_of_range. Comparing and subtracting look at the ticks alone, not at the kind.
class DateTime
{
public:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Min() { return {}; }
    static DateTime Max() { return DateTime(kMaxTicks); }
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // A UTC time; nothing when the count lies outside the range.
    static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);
    // Reads "2026-01-05", with "T10:00", seconds, a fraction and "Z" or an offset all optional.
    // "Z" gives a UTC time, an offset gives the same instant as a local time.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    std::int64_t ticks() const { return m_Ticks; }
    DateTimeKind kind() const { return m_Kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_Ticks, kind); }

    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const; // From 1.
    int dayOfWeek() const; // Sunday is 0.
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    TimeSpan timeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::kTicksPerDay); }
    DateTime date() const { return *this - timeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // Conversions through the device's time zone. A time of unspecified kind counts as local.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    std::string ToIso8601() const;   // "2026-01-05T10:00:00.25+01:00"; "Z" for UTC, no suffix when unspecified.
    std::string ToShortDate() const; // "2026-01-05"
    std::string ToString() const;    // "2026-01-05 10:00:00"

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(m_Ticks) + span).ticks(), m_Kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

// Lets fmt and the log print a date-time.
inline std::string format_as(const DateTime& time)
{
    return time.ToString();
}

} // namespace Platform

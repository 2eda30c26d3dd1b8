#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Platform
{
namespace
{

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kSecondsBeforeUnixEpoch = kDaysBeforeUnixEpoch * 24 * 60 * 60;
constexpr int kFractionDigits = 7;

chrono::sys_days DayOf(std::int64_t ticks)
{
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind)
{
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks), kind);
}

// In whole minutes, which is all that ISO 8601 can write; only zones of the 19th century had odd seconds.
std::int64_t OffsetAtUtc(std::int64_t utcTicks)
{
    const std::time_t instant = utcTicks / TimeSpan::kTicksPerSecond - kSecondsBeforeUnixEpoch;
    std::tm parts{};
    if (!localtime_r(&instant, &parts))
        return 0;
    return parts.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute;
}

// The second look-up corrects the first guess when the clocks change within the offset.
std::int64_t OffsetAtLocal(std::int64_t localTicks)
{
    return OffsetAtUtc(localTicks - OffsetAtUtc(localTicks));
}

std::string FractionText(std::int64_t ticks)
{
    std::string text = fmt::format(".{:0{}}", ticks % TimeSpan::kTicksPerSecond, kFractionDigits);
    text.erase(text.find_last_not_of('0') + 1);
    return text == "." ? "" : text;
}

std::string ZoneText(const DateTime& time)
{
    if (time.kind() != DateTimeKind::Local)
        return time.kind() == DateTimeKind::Utc ? "Z" : "";
    const std::int64_t minutes = OffsetAtLocal(time.ticks()) / TimeSpan::kTicksPerMinute;
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

// Reads the pieces of an ISO 8601 text from the left, and remembers whether any was missing.
class IsoReader
{
public:
    explicit IsoReader(std::string_view text) : m_Rest(text) {}

    bool isFinished() const { return m_IsValid && m_Rest.empty(); }

    bool Skip(char mark)
    {
        if (!m_Rest.starts_with(mark))
            return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    int Number(int digits)
    {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits)
            value = value * 10 + TakeDigit();
        m_IsValid &= digits == 0;
        return value;
    }

    int NumberAfter(char mark)
    {
        m_IsValid &= Skip(mark);
        return Number(2);
    }

    std::int64_t FractionTicks()
    {
        std::int64_t ticks = 0;
        m_IsValid &= AtDigit();
        for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10)
            ticks += unit * TakeDigit();
        return ticks;
    }

    std::optional<std::int64_t> OffsetTicks()
    {
        const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
        if (sign == 0)
            return std::nullopt;
        const int hours = Number(2);
        const int minutes = NumberAfter(':');
        m_IsValid &= hours < 24 && minutes < 60;
        return sign * (hours * TimeSpan::kTicksPerHour + minutes * TimeSpan::kTicksPerMinute);
    }

    std::optional<std::int64_t> WallTicks()
    {
        const int year = Number(4);
        const int month = NumberAfter('-');
        const int day = NumberAfter('-');
        if (!Skip('T'))
            return TicksOf(year, month, day, 0, 0, 0);
        const int hour = Number(2);
        const int minute = NumberAfter(':');
        const int second = Skip(':') ? Number(2) : 0;
        const std::int64_t fraction = Skip('.') ? FractionTicks() : 0;
        const auto ticks = TicksOf(year, month, day, hour, minute, second);
        return ticks ? std::optional(*ticks + fraction) : std::nullopt;
    }

private:
    bool AtDigit() const { return !m_Rest.empty() && m_Rest.front() >= '0' && m_Rest.front() <= '9'; }

    int TakeDigit()
    {
        const int digit = m_Rest.front() - '0';
        m_Rest.remove_prefix(1);
        return digit;
    }

    std::string_view m_Rest;
    bool m_IsValid = true;
};

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind)
{
    if (ticks < 0 || ticks > kMaxTicks)
        throw std::out_of_range("The date lies outside the years 1 to 9999");
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second)
{
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks)
        throw std::out_of_range("There is no such date or time of day");
    return DateTime(*ticks);
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds)
{
    constexpr std::int64_t kLatest = kMaxTicks / TimeSpan::kTicksPerSecond - kSecondsBeforeUnixEpoch;
    if (seconds < -kSecondsBeforeUnixEpoch || seconds > kLatest)
        return std::nullopt;
    return DateTime((seconds + kSecondsBeforeUnixEpoch) * TimeSpan::kTicksPerSecond, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text)
{
    IsoReader reader(text);
    const auto ticks = reader.WallTicks();
    const bool isUtc = reader.Skip('Z');
    const auto offset = isUtc ? std::nullopt : reader.OffsetTicks();
    if (!ticks || !reader.isFinished())
        return std::nullopt;
    if (!offset)
        return DateTime(*ticks, isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // Text written in this zone keeps its reading, also in the hour that the clocks skip.
    if (*offset == OffsetAtLocal(*ticks))
        return DateTime(*ticks, DateTimeKind::Local);
    return Clamped(*ticks - *offset, DateTimeKind::Utc).ToLocal();
}

int DateTime::year() const
{
    return static_cast<int>(chrono::year_month_day(DayOf(m_Ticks)).year());
}

int DateTime::month() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_Ticks)).month()));
}

int DateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_Ticks)).day()));
}

int DateTime::dayOfYear() const
{
    return (*this - FromParts(year(), 1, 1)).days() + 1;
}

int DateTime::dayOfWeek() const
{
    return static_cast<int>(chrono::weekday(DayOf(m_Ticks)).c_encoding());
}

DateTime DateTime::ToLocal() const
{
    const std::int64_t offset = m_Kind == DateTimeKind::Utc ? OffsetAtUtc(m_Ticks) : 0;
    return Clamped(m_Ticks + offset, DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const
{
    const std::int64_t offset = m_Kind == DateTimeKind::Utc ? 0 : OffsetAtLocal(m_Ticks);
    return Clamped(m_Ticks - offset, DateTimeKind::Utc);
}

std::string DateTime::ToIso8601() const
{
    return fmt::format("{}T{:02}:{:02}:{:02}{}{}", ToShortDate(), hour(), minute(), second(), FractionText(m_Ticks),
                       ZoneText(*this));
}

std::string DateTime::ToShortDate() const
{
    return fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

std::string DateTime::ToString() const
{
    return fmt::format("{} {:02}:{:02}:{:02}", ToShortDate(), hour(), minute(), second());
}

} // namespace Platform

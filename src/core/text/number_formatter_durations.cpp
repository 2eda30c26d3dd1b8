/*
 * Writes time spans and counts of seconds as short texts, and picks the units worth showing. Most
 * of the work runs over the table from UnitsOf, which lists days, hours, minutes and seconds in
 * that order; callers rely on it both for indexing and for putting larger units first.
 */
#include "core/text/number_formatter.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

using Platform::TimeSpan;

namespace Vexlo::NumberFormatter
{
namespace
{

// For 26 hours, the hour unit has a part of 2, what the days leave over, and a total of 26.
struct Unit
{
    TimeSuffix suffix;
    char letter;
    int part;
    double total;
};

std::array<Unit, 4> UnitsOf(TimeSpan time)
{
    return {{{TimeSuffix::d, 'd', time.days(), time.totalDays()},
             {TimeSuffix::h, 'h', time.hours(), time.totalHours()},
             {TimeSuffix::m, 'm', time.minutes(), time.totalMinutes()},
             {TimeSuffix::s, 's', time.seconds(), time.totalSeconds()}}};
}

} // namespace

std::int64_t SecondsToMinutes(std::int64_t seconds)
{
    return seconds / 60;
}

std::int64_t SecondsToHours(std::int64_t seconds)
{
    return SecondsToMinutes(seconds) / 60;
}

std::string ConvertTimeToDayHoursMinuteSeconds(TimeSpan time)
{
    // An index into the table. It is 2 at most, so the unit after it exists; no time at all gives
    // "0m 0s".
    const size_t first = time.days() > 0 ? 0 : time.hours() != 0 ? 1 : 2;
    const auto units = UnitsOf(time);
    return fmt::format("{}{} {}{}", units[first].part, units[first].letter, units[first + 1].part,
                       units[first + 1].letter);
}

std::string ConvertTimeToHoursMinuteSeconds(TimeSpan time)
{
    // Hours come from the ticks because hours() starts again each day: two days and one hour must
    // read 49.
    return fmt::format("{0:02}:{1:02}:{2:02}", time.ticks() / TimeSpan::kTicksPerHour, time.minutes(), time.seconds());
}

std::string FormatTimeString(std::int64_t totalSeconds, bool getFull)
{
    return FormatTimeString(static_cast<double>(totalSeconds), getFull);
}

std::string FormatTimeString(double totalSeconds, bool getFull)
{
    std::string text;
    int written = 0;
    // Fractions are cut, so 59.9 gives "59s ". Units without a value are skipped and do not count
    // towards the two: 86700 seconds give "1d 5m ".
    for (const Unit& unit : UnitsOf(TimeSpan::FromSeconds(std::trunc(totalSeconds))))
    {
        if (unit.part <= 0 || (written == 2 && !getFull))
            continue;
        text += fmt::format("{}{} ", unit.part, unit.letter);
        ++written;
    }
    return text.empty() ? "0s" : text;
}

std::vector<TimeSuffix> GetNeededSuffixesOrdered(TimeSpan timeSpan, int maxSuffixCount, TimeSuffix maxSuffix)
{
    std::vector<TimeSuffix> needed;
    for (const Unit& unit : UnitsOf(timeSpan))
    {
        // The largest unit allowed must stand in for those above it. With hours as the maximum, 24
        // hours have an hour part of 0 but a total of 24, so hours are still needed.
        const bool hasValue = unit.part > 0 || (unit.suffix == maxSuffix && unit.total >= 1.0);
        if (unit.suffix >= maxSuffix && std::ssize(needed) < maxSuffixCount && hasValue)
            needed.push_back(unit.suffix);
    }
    // A zero span would otherwise have no unit to show.
    if (needed.empty() && timeSpan.seconds() == 0)
        needed.push_back(TimeSuffix::s);
    return needed;
}

} // namespace Vexlo::NumberFormatter

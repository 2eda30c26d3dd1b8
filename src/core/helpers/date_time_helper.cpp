#include "core/helpers/date_time_helper.h"

#include <fmt/format.h>

using Platform::DateTime;
using Platform::TimeSpan;

namespace Vexlo::DateTimeHelper
{

DateTime TicksToDateTime(std::int64_t ticks)
{
    return DateTime(ticks);
}

std::int64_t TicksAddMinutes(std::int64_t ticks, int minutes)
{
    return DateTime(ticks).AddMinutes(minutes).ticks();
}

TimeSpan SafeAdd(TimeSpan t1, TimeSpan t2)
{
    if (t2 > TimeSpan())
        return t1 > TimeSpan::Max() - t2 ? TimeSpan::Max() : t1 + t2;
    return t1 < TimeSpan::Min() - t2 ? TimeSpan::Min() : t1 + t2;
}

std::string GetFormattedTimeDHM(TimeSpan span)
{
    return fmt::format("{:02}d {:02}h {:02}m", span.days(), span.hours(), span.minutes());
}

std::string GetFormattedTimeHMS(TimeSpan span)
{
    return fmt::format("{:02}:{:02}:{:02}", span.hours(), span.minutes(), span.seconds());
}

} // namespace Vexlo::DateTimeHelper

#pragma once

#include "platform/date_time.h"

namespace Vexlo::DateTimeHelper
{

// These two fail outside the years 1 to 9999.
Platform::DateTime TicksToDateTime(std::int64_t ticks);
std::int64_t TicksAddMinutes(std::int64_t ticks, int minutes);

// Stops at the largest or the smallest span instead of failing.
Platform::TimeSpan SafeAdd(Platform::TimeSpan t1, Platform::TimeSpan t2);

// "03d 07h 05m".
std::string GetFormattedTimeDHM(Platform::TimeSpan span);
// "07:05:09"; whole days are dropped.
std::string GetFormattedTimeHMS(Platform::TimeSpan span);

} // namespace Vexlo::DateTimeHelper

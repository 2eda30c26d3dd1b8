/*
 * Writes a duration as a pair of units, testing for days first and then for hours; a zero is
 * written too, so no time gives "0mn0s".
 */
#include "core/text/string_extensions.h"

#include <fmt/format.h>

namespace Vexlo::StringExtensions
{

std::string AutoConvert(Platform::TimeSpan duration)
{
    if (duration.days() > 0)
        return fmt::format("{}d{}h", duration.days(), duration.hours());
    if (duration.hours() == 0)
        return fmt::format("{}mn{}s", duration.minutes(), duration.seconds());
    return fmt::format("{}h{}mn", duration.hours(), duration.minutes());
}

} // namespace Vexlo::StringExtensions

/*
 * Builds the countdown text from the span's parts.
 */
#include "core/services/modules/time_module.h"

#include <fmt/format.h>
#include <vector>

namespace Vexlo
{

std::string TimeModule::Format(bool withSpace, size_t leastParts) const
{
    std::vector<int> parts{m_Span.days(), GetHours(), GetMinutes(), GetSeconds()};
    // With leastParts 1, 309 seconds give "05:09", and 0 seconds still give "00".
    while (parts.size() > leastParts && parts.front() == 0)
        parts.erase(parts.begin());
    return fmt::format("{:02}", fmt::join(parts, withSpace ? " : " : ":"));
}

} // namespace Vexlo

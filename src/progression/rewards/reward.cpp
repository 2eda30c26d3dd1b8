/*
 * Turns minutes of infinite life into a short label, in minutes below an hour and in hours from
 * there on.
 */
#include "progression/rewards/reward.h"

#include <fmt/format.h>

namespace Vexlo
{

std::string Reward::GetInifiniteLivesString(const Reward& reward)
{
    constexpr int kMinutesPerHour = 60;
    if (reward.amount < kMinutesPerHour)
        return fmt::format("{}m", reward.amount);
    // Divided as float to keep part hours: 90 gives "1.5h", 60 gives "1h".
    return fmt::format("{}h", static_cast<float>(reward.amount) / kMinutesPerHour);
}

} // namespace Vexlo

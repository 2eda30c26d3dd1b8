#pragma once

namespace Vexlo
{

// The payload of ADD_TIME_FOR_TIMER.
struct AddTimeForTimerData
{
    int time = 0; // Seconds.
};

} // namespace Vexlo

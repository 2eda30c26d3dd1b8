#pragma once

namespace Vexlo
{

// How much of a level's time is left. It colours the timer and decides the stars.
enum class RemainingTimeState
{
    None,
    Safe,
    Warning,
    Dangerous
};

} // namespace Vexlo

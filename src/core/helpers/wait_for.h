#pragma once

#include "core/prelude.h"

// Shared waits for routines: `co_await WaitFor::Seconds(0.5f)`.
namespace Vexlo::WaitFor
{

Wait& EndOfFrame();
Wait& PhysicsStep();
// One wait for each value.
Wait& Seconds(float seconds);
Routine Seconds(float seconds, std::function<void()> callback);

} // namespace Vexlo::WaitFor

#pragma once

#include <cstddef>

namespace Vexlo::Bench
{

// How often this thread has called `new`, containers and strings included. The graphics driver and the other C
// libraries go to `malloc` and are not counted.
size_t AllocationCount();

} // namespace Vexlo::Bench

#pragma once

#include <cstddef>
#include <functional>

namespace Engine
{

// Calls `work` for each index below `count`, on several cores, and returns when all are done. The work must keep away
// from the scene and from run states. If some of it throws, the exception of the lowest index comes out.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace Engine

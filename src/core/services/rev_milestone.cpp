/*
 * Keeps a revenue threshold on a multiple of the step, above the last total it was given.
 */
#include "core/services/rev_milestone.h"

#include "core/prelude.h"

namespace Vexlo
{

void RevMilestone::InitRev(float savedRev)
{
    MoveBeyond(savedRev);
    Log::Info("Init Rev:{}", eventName);
    Log::Info("Init Last Rev:{}", savedRev);
    Log::Info("Init new milestone:{}", value);
}

bool RevMilestone::IsEnoughRev(float revCheck)
{
    if (revCheck < value)
        return false;
    MoveBeyond(revCheck);
    Log::Info("{0} new milestone: {1}", eventName, value);
    return true;
}

float RevMilestone::RaiseRev(float rev, float lastRev) const
{
    Log::Info("{0} lastRev: {1}", eventName, lastRev);
    Log::Info("{0} valueToSum: {1}", eventName, rev - lastRev);
    return rev - lastRev;
}

// With step 0.5, a revenue of 1.2 gives (2 + 1) * 0.5 = 1.5. A jump over several multiples counts
// once. The step must not be zero.
void RevMilestone::MoveBeyond(float revenue)
{
    value = step * (std::trunc(revenue / step) + 1.f);
}

} // namespace Vexlo

#pragma once

#include "platform/sdk/sdk_result.h"

namespace Platform
{

// How a stand-in for an outside service answers one kind of request.
// Each stand-in is part of the run's state, so a test reaches it as `RunState<ConsentStandIn>()`.
struct StandInBehaviour
{
    enum class Outcome
    {
        Succeed,
        Fail,
        StaySilent
    };

    // Calls back on the main thread after the delay, and never inside this call.
    void Answer(SdkCallback answer) const;

    Outcome outcome = Outcome::Succeed;
    double delay = 0; // Seconds of real time; 0 answers at the next pump.
};

} // namespace Platform

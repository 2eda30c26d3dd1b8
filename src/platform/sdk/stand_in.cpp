/*
 * Turns a configured outcome into a posted answer, or into none at all.
 */
#include "platform/sdk/stand_in.h"

#include "platform/main_thread.h"

namespace Platform
{

void StandInBehaviour::Answer(SdkCallback answer) const
{
    if (outcome == Outcome::StaySilent)
        return;
    // Fixed now, so changing the outcome during the delay does not alter this answer.
    const SdkError error = outcome == Outcome::Fail ? SdkError("The stand-in was told to fail") : std::nullopt;
    MainThread::PostDelayed(delay, [answer = std::move(answer), error] { answer(error); });
}

} // namespace Platform

#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// Holds a routine that awaits it until its owner clears the flag, or destroys it.
struct EventYieldWait : Trackable
{
    bool isKeepWaiting = true;

    Wait operator co_await() const
    {
        return Until([self = Ref(this)] { return !self || !self->isKeepWaiting; });
    }
};

} // namespace Vexlo

#pragma once

#include "support/harness/harness.h"

namespace Vexlo
{

// Plays at random: taps, drags, waits, pauses and clock jumps, the same for the same seed.
// Throws when the player is stuck: nothing can be touched, or no road leads back into a level.
void RunMonkey(Harness& game, int actions);

} // namespace Vexlo

#pragma once

#include "support/harness/harness.h"

namespace Vexlo
{

// For each screen, the actions taken while it was shown; for each control, the taps aimed at it.
using MonkeyTrail = std::map<std::string, int>;

// Plays at random: taps, drags, waits, pauses and clock jumps, and now and then a spell of the bot's steering; the
// same for the same seed. Throws when a count is negative, or when the player is stuck: nothing can be touched, or no
// road leads back into a level.
MonkeyTrail RunMonkey(Harness& game, int actions);

} // namespace Vexlo

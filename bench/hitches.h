#pragma once

namespace Vexlo::Bench
{

// Draws a player's way through these levels, with the screens between them, and prints each frame that a player would
// feel.
void ListHitches(int firstLevel, int lastLevel);

} // namespace Vexlo::Bench

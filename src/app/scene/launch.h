#pragma once

#include "app/scene/launch_flags.h"

namespace Engine
{
class Window;
}

namespace Vexlo
{

// Opens the window and the loudspeaker, starts the game and shows its first picture; the run then lasts until `run`
// returns. Throws, with one line for the player, when the game cannot start.
void Launch(const LaunchFlags& flags, void (*run)(Window&));

} // namespace Vexlo

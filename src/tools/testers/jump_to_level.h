#pragma once

#include "core/lifecycle/event_controller.h"
#include "core/player/player_secret.h"

namespace Vexlo
{

// Makes it the player's level and starts it, whatever is on screen.
inline void JumpToLevel(int level)
{
    playerData().level = level;
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

} // namespace Vexlo

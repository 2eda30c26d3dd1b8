/*
 * Ties the star chest to its game switch, its saved record and its cheat entries.
 */
#include "progression/star_chest/star_chest_controller.h"

#include "core/config/game.h"

namespace Vexlo
{

bool StarChestController::IsSwitchedOn() const
{
    return game().enableLevelProgress;
}

void StarChestController::InitData()
{
    starProgressData = LoadRecord<StarProgressData>(STAR_PROGRESS_DATA_SECRET);
}

// The entries only name events. `StarProgress` listens for them and changes the record, so they
// need that widget to act.
void StarChestController::AddCheatCode()
{
    namespace Events = EventList::StarChest;
    AddNumberEntry("Add Star", 1, Events::CHEAT_ADD_STAR);
    AddNumberEntry("Set Star", 10, Events::CHEAT_SET_STAR);
    AddNumberEntry("Add Level Star", 1, Events::CHEAT_ADD_REWARD_LEVEL_STAR);
    AddNumberEntry("Set Level Star", 10, Events::CHEAT_SET_REWARD_LEVEL_STAR);
}

} // namespace Vexlo

/*
 * Loads the saved record of the level chest and places it by the player's level when it has never
 * been placed. Resetting empties the stored entry, so a caller that jumps to another level resets
 * first and then places the record anew.
 */
#include "progression/level_chest/level_chest_controller.h"

#include "core/config/game.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"

namespace Vexlo
{

namespace
{

constexpr int kLevelsPerTier = 10;

} // namespace

bool LevelChestController::IsSwitchedOn() const
{
    return game().enableLevelProgress;
}

void LevelChestController::InitData()
{
    levelProgressData = LoadRecord<LevelProgressData>(LEVEL_PROGRESS_DATA_SECRET);
    // The flag defaults to false, so a player who already has levels does not start from an empty
    // first tier.
    if (!levelProgressData->isInit)
        InitLevelProgressData();
}

void LevelChestController::InitLevelProgressData()
{
    const int level = playerData().level;
    // Level 37 gives tier 3 with 7 levels counted. Setting lastLevel as well keeps those 37 levels
    // from being counted again at the next update.
    record() = {.lastLevel = level,
                .progressIndex = level / kLevelsPerTier,
                .currentProcess = level % kLevelsPerTier,
                .isInit = true};
}

void LevelChestController::ResetProgressData()
{
    services().DataSecure().SetString(LEVEL_PROGRESS_DATA_SECRET, "");
    levelProgressData = dataController().LoadData<LevelProgressData>(LEVEL_PROGRESS_DATA_SECRET);
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void LevelChestController::AddCheatCode()
{
    namespace Events = EventList::LevelChest;
    // The "Set" entries are given the record's values as they stand at this call.
    AddNumberEntry("Add Progress Level Chest", 10, Events::CHEAT_ADD_LEVEL);
    AddNumberEntry("Set Progress Level Chest", record().currentProcess, Events::CHEAT_SET_LEVEL);
    AddNumberEntry("Add Reward Level Chest", 10, Events::CHEAT_ADD_REWARD_LEVEL_LEVEL);
    AddNumberEntry("Set Reward Level Chest", record().progressIndex, Events::CHEAT_SET_REWARD_LEVEL_LEVEL);
}

} // namespace Vexlo

/*
 * Shows the chest's current tier and count from the record, without first counting newly passed
 * levels.
 */
#include "progression/level_chest/popup_level_chest.h"

#include "progression/level_chest/level_chest_controller.h"

namespace Vexlo
{

void PopupLevelChest::Show()
{
    const LevelProgressData& chest = levelChestController().record();
    ShowTier(LevelChestController::rewardConfig().GetProgressModel(chest.progressIndex), chest.currentProcess);
}

} // namespace Vexlo

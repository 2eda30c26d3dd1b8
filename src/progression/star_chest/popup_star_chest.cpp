/*
 * Reads the saved tier and star count at each showing, so the popup needs no refresh of its own.
 */
#include "progression/star_chest/popup_star_chest.h"

#include "progression/star_chest/star_chest_controller.h"

namespace Vexlo
{

void PopupStarChest::Show()
{
    const StarProgressData& chest = starChestController().record();
    ShowTier(StarChestController::starProgressConfig().GetProgressModel(chest.progressIndex), chest.currentProcess);
}

} // namespace Vexlo

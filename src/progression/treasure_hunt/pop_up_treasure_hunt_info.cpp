/*
 * Closes the hunt's explanation with a click sound when the player continues.
 */
#include "progression/treasure_hunt/pop_up_treasure_hunt_info.h"

#include "core/sound/sound_controller.h"

namespace Vexlo
{

void PopUpTreasureHuntInfo::OnCreate()
{
    BasePopup::OnCreate();
    SetEvent(btnContinue, [this] {
        soundController().PlayClickBtnAudio();
        Hide();
    });
}

} // namespace Vexlo

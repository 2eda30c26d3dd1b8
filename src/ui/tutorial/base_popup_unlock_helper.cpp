/*
 * Routes both buttons of the popup through Close, which raises OnClose before hiding, so listeners
 * run before the popup goes away.
 */
#include "ui/tutorial/base_popup_unlock_helper.h"

#include "core/sound/sound_controller.h"

namespace Vexlo
{

void BasePopupUnlockHelper::OnCreate()
{
    BasePopup::OnCreate();
    SetEvent(btnClose, &BasePopupUnlockHelper::Close);
    SetEvent(btnNext, [this] {
        Close();
        soundController().PlayClickBtnAudio();
    });
}

void BasePopupUnlockHelper::Close()
{
    OnClose();
    Hide();
}

} // namespace Vexlo

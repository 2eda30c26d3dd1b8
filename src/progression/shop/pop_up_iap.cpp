/*
 * Stores where the shop was opened from, hands that position to the packs and manages the bottom
 * banner around the popup. `Open` must set the position before showing, because `Show` copies it
 * to the packs.
 */
#include "progression/shop/pop_up_iap.h"

#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "progression/shop/iap_package.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/results/screen_level_lose.h"

namespace Vexlo
{

void PopUpIAP::Open(IAPPosition position)
{
    ui().PopUpIAP().iapPosition = position;
    ui().ShowScreen(ui().PopUpIAP());
}

void PopUpIAP::OnCreate()
{
    ListenForDayReset(*this);
}

void PopUpIAP::OnStart()
{
    SetEvent(btnClose, [this] {
        soundController().PlayExitBtnAudio();
        Hide();
    });
}

void PopUpIAP::Show()
{
    ScreenUI::Show();
    RefreshTab();
    services().SetActiveBottomBanner(false);
    for (const Ref<IAPPackage>& pack : iapPackages)
    {
        if (!pack)
            continue;
        pack->iapPosition = iapPosition;
        pack->isInsidePopup = true;
    }
}

void PopUpIAP::Hide()
{
    ScreenUI::Hide();
    // Brings the banner back only over an active game or lose screen; elsewhere it stays as `Show`
    // left it.
    if (ui().ScreenInGame().object().activeInHierarchy() || ui().ScreenLevelLose().object().activeInHierarchy())
        services().SetActiveBottomBanner(true);
}

} // namespace Vexlo

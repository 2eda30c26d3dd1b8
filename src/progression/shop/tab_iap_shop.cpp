/*
 * Connects the shop tab to the day reset and makes its close button lead back to the home tab.
 */
#include "progression/shop/tab_iap_shop.h"

#include "core/sound/sound_controller.h"
#include "ui/home/screen_home.h"

namespace Vexlo
{

void TabIAPShop::OnCreate()
{
    ListenForDayReset(*this);
    btnCloseShop->onClick.Add(this, [] {
        soundController().PlayExitBtnAudio();
        Pool::Get<ScreenHome>().RefreshUI(ScreenHomeTab::TabHome);
    });
}

} // namespace Vexlo

/*
 * Opens the home screen on its home tab and keeps the bar, the two tabs and currentTab in step.
 * RefreshUI makes the whole switch, while RefreshTab only renews the contents of the tab that is
 * open.
 */
#include "ui/home/screen_home.h"

#include "core/services/services_controller.h"
#include "gameplay/flow/game_play_group.h"
#include "progression/shop/tab_iap_shop.h"
#include "ui/home/home_bot_tab_bar.h"
#include "ui/home/tab_home.h"

namespace Vexlo
{

void ScreenHome::Show()
{
    ScreenUI::Show();
    OnShow();
    tabHome->Show();
}

void ScreenHome::OnShow()
{
    services().SetActiveBottomBanner(false);
    RefreshUI(ScreenHomeTab::TabHome);
    gamePlay().OnShowScreenHome();
}

void ScreenHome::RefreshUI(ScreenHomeTab tab)
{
    // Set first, because RefreshTab at the end chooses by it.
    currentTab = tab;
    botTabBar->RefreshUI(tab);
    tabHome->object().SetActive(tab == ScreenHomeTab::TabHome);
    tabIAPShop->object().SetActive(tab == ScreenHomeTab::TabIAPShop);
    RefreshTab();
}

void ScreenHome::RefreshTab()
{
    if (currentTab == ScreenHomeTab::TabHome)
        tabHome->RefreshTab();
    else if (currentTab == ScreenHomeTab::TabIAPShop)
        tabIAPShop->RefreshTab();
}

} // namespace Vexlo

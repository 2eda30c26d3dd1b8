/*
 * Assembles the home screen from its two tabs and the bottom bar, and links them to the
 * ScreenHome.
 */
#include "progression/shop/tab_iap_shop.h"
#include "progression/treasure_hunt/treasure_hunt_progress.h"
#include "ui/home/home_bot_tab_bar.h"
#include "ui/home/screen_home.h"
#include "ui/home/tab_home.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

ScreenHome& BuildScreenHome(SceneObject& parent)
{
    auto screen = Kit::Screen<ScreenHome>(parent);
    screen->isHideAllOtherScreen = true;

    auto tabs = Kit::Layer(screen, "tabs").Fill(0, 0, 0, HomeBotTabBar::kHeight);
    screen->tabHome = BuildTabHome(tabs);
    screen->tabHome->treasureHuntProgress->screenHome = screen;
    screen->tabIAPShop = BuildTabIAPShop(tabs);
    // Added after the tabs, so that the raised part of the chosen tab lies over them.
    screen->botTabBar = BuildHomeBotTabBar(screen);
    return *screen;
}

} // namespace Vexlo

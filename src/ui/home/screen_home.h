#pragma once

#include "core/screens/screen_ui.h"

namespace Vexlo
{

class HomeBotTabBar;
class TabHome;
class TabIAPShop;

enum class ScreenHomeTab
{
    TabHome,
    TabIAPShop,
    TabTheme,
};

// What the player sees between levels: one of its tabs, with the next level behind it.
class ScreenHome final : public ScreenUI
{
public:
    ScreenHomeTab currentTab = ScreenHomeTab::TabHome;
    Ref<TabHome> tabHome;
    Ref<TabIAPShop> tabIAPShop;
    Ref<HomeBotTabBar> botTabBar;

    // Starts from the home tab again, and runs its popups, even when the screen is shown already.
    void Show() override;
    void RefreshUI(ScreenHomeTab tab);
    void RefreshTab();
    void Init() {}

private:
    void OnShow();
};

ScreenHome& BuildScreenHome(SceneObject& parent);

} // namespace Vexlo

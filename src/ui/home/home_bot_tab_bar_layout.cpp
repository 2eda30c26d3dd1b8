#include "ui/home/home_bot_tab_bar.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

namespace
{

constexpr float kTabWidth = 420.f;

Kit::Widget<Button> BuildIdleTab(SceneObject& bar, std::string name, std::string_view icon, float x)
{
    auto tab = Kit::TapArea(bar, std::move(name), {kTabWidth, HomeBotTabBar::kHeight}).At(x, 0);
    Kit::Icon(tab, icon, 132).At(0, -6);
    return tab;
}

Kit::Widget<Image> BuildChosenTab(SceneObject& bar, std::string name, std::string_view icon, std::string_view caption,
                                  float x)
{
    auto tab = Kit::Plate(bar, std::move(name), "tab", {kTabWidth, 216}).Bottom(x, 108);
    Kit::Icon(tab, icon, 168).Top(0, 48);
    Kit::Label(tab, "caption", caption).Size(300, 70).Bottom(0, 46);
    return tab;
}

} // namespace

HomeBotTabBar& BuildHomeBotTabBar(SceneObject& parent)
{
    auto bar = Kit::Plate(parent, "botTabBar", "tab_bar", {}).AlongBottom(HomeBotTabBar::kHeight).With<HomeBotTabBar>();
    auto shopOff = BuildIdleTab(bar, "btnShopOff", "shop", -kTabWidth / 2);
    auto shopOn = BuildChosenTab(bar, "imgShopOn", "shop", "Shop", -kTabWidth / 2);
    bar->btnShopOff = shopOff;
    bar->imgShopOn = shopOn;
    bar->shopNotifications = {Kit::Dot(shopOff, "shopNotification").At(66, 44).Off(),
                              Kit::Dot(shopOn, "shopNotification").At(84, 112).Off()};
    bar->btnHomeOff = BuildIdleTab(bar, "btnHomeOff", "home", kTabWidth / 2);
    bar->imgHomeOn = BuildChosenTab(bar, "imgHomeOn", "home", "Home", kTabWidth / 2);
    return *bar;
}

} // namespace Vexlo

/*
 * Builds the bar from two halves, shop on the left and home on the right, and hands the parts to
 * HomeBotTabBar. Each half holds both an idle tab with a button and a chosen tab with a taller
 * plate and a caption; RefreshUI decides later which of the two is seen.
 */
#include "ui/home/home_bot_tab_bar.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

namespace
{

constexpr float kTabWidth = 420.f;
constexpr float kChosenHeight = 216.f;
constexpr float kChosenIconSize = 168.f;
constexpr float kChosenIconDown = 48.f; // from the plate's top to the icon's centre
// The plate rises 216 - 190 = 26 above the bar. The icon's centre lies 48 below the plate's top
// and half its size is 84, so it stands 36 higher still: 26 + 84 - 48 = 62.
static_assert(kChosenHeight - HomeBotTabBar::kHeight + kChosenIconSize / 2 - kChosenIconDown ==
              HomeBotTabBar::kRaisedHeight);

// Either tab keeps to the middle of its half of the bar, however wide the window.
SceneObject& BuildHalf(SceneObject& bar, std::string name, float left)
{
    auto half = Kit::Layer(bar, std::move(name));
    half.rect().SetAnchors({left, 0.f}, {left + 0.5f, 1.f});
    return half;
}

Kit::Widget<Button> BuildIdleTab(SceneObject& half, std::string name, std::string_view icon)
{
    auto tab = Kit::TapArea(half, std::move(name), {kTabWidth, HomeBotTabBar::kHeight}).At(0, 0);
    Kit::Icon(tab, icon, 132).At(0, -6);
    return tab;
}

Kit::Widget<Image> BuildChosenTab(SceneObject& half, std::string name, std::string_view icon, std::string_view caption)
{
    // Raised by half its own height, the plate has its lower edge on the bottom of the bar.
    auto tab = Kit::Plate(half, std::move(name), "tab", {kTabWidth, kChosenHeight}).Bottom(0, kChosenHeight / 2);
    Kit::Icon(tab, icon, kChosenIconSize).Top(0, kChosenIconDown);
    Kit::Label(tab, "caption", caption).Size(300, 70).Bottom(0, 46);
    return tab;
}

} // namespace

HomeBotTabBar& BuildHomeBotTabBar(SceneObject& parent)
{
    auto bar = Kit::Plate(parent, "botTabBar", "tab_bar", {}).AlongBottom(HomeBotTabBar::kHeight).With<HomeBotTabBar>();
    SceneObject& shopHalf = BuildHalf(bar, "shopTab", 0.f);
    auto shopOff = BuildIdleTab(shopHalf, "btnShopOff", "shop");
    auto shopOn = BuildChosenTab(shopHalf, "imgShopOn", "shop", "Shop");
    bar->btnShopOff = shopOff;
    bar->imgShopOn = shopOn;
    // Each face needs its own badge, since the idle and the chosen one are switched on and off
    // separately.
    bar->shopNotifications = {Kit::Dot(shopOff, "shopNotification").At(66, 44).Off(),
                              Kit::Dot(shopOn, "shopNotification").At(84, 112).Off()};
    SceneObject& homeHalf = BuildHalf(bar, "homeTab", 0.5f);
    bar->btnHomeOff = BuildIdleTab(homeHalf, "btnHomeOff", "home");
    bar->imgHomeOn = BuildChosenTab(homeHalf, "imgHomeOn", "home", "Home");
    return *bar;
}

} // namespace Vexlo

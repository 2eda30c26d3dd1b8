#pragma once

#include "ui/home/screen_home.h"

namespace Engine
{
class Button;
class Image;
} // namespace Engine

namespace Vexlo
{

// Switches between the home screen's tabs, and marks the shop while free coins wait there.
class HomeBotTabBar final : public _BaseBehaviour
{
public:
    static constexpr float kHeight = 190.f; // canvas units
    // How far the chosen tab and its icon stand above the bar; whatever lies there is hidden.
    static constexpr float kRaisedHeight = 62.f;

    Ref<Button> btnShopOff;
    Ref<Button> btnHomeOff;
    Ref<Image> imgShopOn;
    Ref<Image> imgHomeOn;
    std::vector<Ref<SceneObject>> shopNotifications;

    std::string TweenComingSoon() const { return "TweenComingSoon" + object().name(); }

    void RefreshUI(ScreenHomeTab tab);
    void HomeBtnFunction();
    void ShopBtnFunction();
    void LeaderboardBtnFunction() {}
    void ToggleNotifications(bool activeState);

    void OnStart() override { Init(); }

private:
    void Init();
    void OnDayReset() { ToggleNotifications(true); }
    void OnRewardCoinBecomeAvailable() { ToggleNotifications(true); }
    void OnRewardClaimed() { ToggleNotifications(false); }
};

HomeBotTabBar& BuildHomeBotTabBar(SceneObject& parent);

} // namespace Vexlo

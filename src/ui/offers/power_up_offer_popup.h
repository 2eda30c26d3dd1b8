#pragma once

#include "core/screens/base_popup.h"
#include "core/screens/ui_config_remote_ra.h"
#include "engine/canvas/text.h"
#include "progression/booster/booster_config.h"

namespace Vexlo
{

// Sells a pack of one helper or booster and, under a remote switch, a single one for a rewarded ad.
class PowerUpOfferPopup : public BasePopup, public IRemoteUI
{
public:
    Ref<Button> btnBuy; // In the layout with no ad.
    Ref<Text> txtPrice;
    Ref<SceneObject> groupBtnRA; // The other layout's two buttons.
    Ref<Button> btnBuyRA;
    Ref<Text> txtPriceRA;
    Ref<Button> btnAdsRA;
    UIConfigRemoteRA mainPanelConfigRA;

    virtual PriceModel offer() const = 0;

    bool IsEnableRewardAds() const override;
    void UpdateUIByRewardConfig() override;

protected:
    void ShowOffer(Text& amount);
    // A player who is short is shown the shop, over this popup.
    bool CheckFunds() const;
    void Pay() const;
    // Reports the click, and runs `onWatched` if the ad is watched to its end.
    void WatchAd(std::string_view position, std::function<void()> onWatched) const;

    static std::string AdPosition(std::string_view position) { return fmt::format("reward_{}", position); }
};

} // namespace Vexlo

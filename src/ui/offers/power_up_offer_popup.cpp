/*
 * Holds what the popups that sell a power-up share: showing the price, checking and taking the
 * currency, and offering a rewarded ad. The goods and the price come from the virtual offer(),
 * which is asked again at each use. CheckFunds and Pay are separate steps, so a purchase has to
 * call CheckFunds first and go on only if it returns true.
 */
#include "ui/offers/power_up_offer_popup.h"

#include "core/config/game.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "progression/shop/pop_up_iap.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{

bool PowerUpOfferPopup::IsEnableRewardAds() const
{
    return game().remoteConfigGameData.enableBuyPowerUpByAd;
}

void PowerUpOfferPopup::UpdateUIByRewardConfig()
{
    // One flag drives both button layouts and the panel, so they cannot disagree.
    const bool offersAd = IsEnableRewardAds();
    SetActive(groupBtnRA, offersAd);
    SetActive(btnBuy, !offersAd);
    mainPanelConfigRA.UpdateUI(*mainPanel, offersAd);
}

void PowerUpOfferPopup::ShowOffer(Text& amount)
{
    amount.SetText(fmt::format("x{}", offer().result));
    txtPrice->SetText(std::to_string(offer().number));
    // Both layouts get the price, whichever is showing now.
    txtPriceRA->SetText(txtPrice->text());
}

bool PowerUpOfferPopup::CheckFunds() const
{
    const bool isEnough = playerData().currencyData->IsEnough(offer().currencyType, offer().number);
    if (!isEnough)
        PopUpIAP::Open(IAPPosition::HelperShop);
    return isEnough;
}

void PowerUpOfferPopup::Pay() const
{
    playerData().currencyData->ConsumeCurrency(offer().currencyType, offer().number);
}

void PowerUpOfferPopup::WatchAd(std::string_view position, std::function<void()> onWatched) const
{
    // The click is reported before the ad starts, so it counts even if the ad is not finished.
    services().PushEvent(TrackingEvent::ClickButton(AdPosition(position)));
    services().ShowRewardAds(std::move(onWatched), {}, true);
}

} // namespace Vexlo

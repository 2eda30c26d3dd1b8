/*
 * Runs the sale of one kind of booster, paid with coins or by watching an ad. Show stores the
 * caller's listener and fills in the offer; both ways of buying and the close button end in Close,
 * which hides the popup and then reports whether a purchase was made. Both ways grant the booster
 * before they close, so the listener can already count on it.
 */
#include "progression/booster/popup_buy_booster.h"

#include "core/config/game_config.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "progression/booster/booster_data.h"
#include "services/tracking/level_detail_events.h"
#include "ui/results/screen_level_lose.h"

namespace Vexlo
{

PriceModel PopupBuyBooster::offer() const
{
    const BoosterConfigModel* model = config().boosterConfig->GetBoosterConfigModelById(boosterId);
    // A booster without a config entry gets a default PriceModel.
    return model ? model->priceModel : PriceModel();
}

void PopupBuyBooster::OnCreate()
{
    BasePopup::OnCreate();
    SetEvent(btnBuy, &PopupBuyBooster::OnBtnBuyClicked);
    SetEvent(btnBuyRA, &PopupBuyBooster::OnBtnBuyClicked);
    SetEvent(btnAdsRA, &PopupBuyBooster::BuyBoosterByAds);
    SetEvent(btnClose, [this] { Close(false); });
}

void PopupBuyBooster::Show(Listener<bool> onCloseCallback)
{
    UpdateUIByRewardConfig();
    m_OnClose = std::move(onCloseCallback);
    UpdateData();
    BasePopup::Show();
}

void PopupBuyBooster::UpdateUIByRewardConfig()
{
    PowerUpOfferPopup::UpdateUIByRewardConfig();
    SetActive(txtAmountCollected, !IsEnableRewardAds());
    decorConfigRA.UpdateUI(*decor, IsEnableRewardAds());
}

void PopupBuyBooster::OnBtnBuyClicked()
{
    if (!CheckFunds())
        return;
    Pay();
    BoosterData::Grant(boosterId, offer().result);
    Close(true);
    services().PushEvent(TrackingEvent::CoinSpend(position()));
}

void PopupBuyBooster::BuyBoosterByAds()
{
    WatchAd(paramBuyBoosterById.at(boosterId), [self = Ref(this)] {
        // An ad brings one booster, whatever amount offer().result gives for coins.
        BoosterData::Grant(self->boosterId, 1);
        self->Close(true);
        services().PushEvent(TrackingEvent::SRAPosition(AdPosition(self->position())));
    });
}

void PopupBuyBooster::Close(bool isBought)
{
    Hide();
    if (m_OnClose)
        (*m_OnClose)(isBought);
}

const std::string& PopupBuyBooster::position() const
{
    const bool isRetry = ui().ScreenLevelLose().object().activeInHierarchy();
    // at() throws for a booster without an entry, so a new kind on sale needs a name in both maps.
    return (isRetry ? paramCoinSpendByIdRetry : paramBuyBoosterById).at(boosterId);
}

} // namespace Vexlo

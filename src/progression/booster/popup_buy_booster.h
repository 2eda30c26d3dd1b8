#pragma once

#include "ui/offers/power_up_offer_popup.h"

namespace Vexlo
{

// Sells one kind of booster, over the booster popup or the lose screen.
class PopupBuyBooster final : public PowerUpOfferPopup
{
public:
    BoosterId boosterId = BoosterId::None;
    Ref<Text> txtNumber;
    Ref<SceneObject> groupIapPacks; // May be missing.
    Ref<RectTransform> decor;
    Ref<SceneObject> txtAmountCollected; // The amount, where there is only one on offer.
    UIConfigRemoteRA decorConfigRA;

    PriceModel offer() const override;

    // The callback is told whether something was bought.
    void Show(Listener<bool> onCloseCallback);
    using BasePopup::Show;
    void UpdateData() { ShowOffer(*txtNumber); }
    void UpdateUIByRewardConfig() override;

    void OnCreate() override;

private:
    void OnBtnBuyClicked();
    void BuyBoosterByAds();
    void Close(bool isBought);
    const std::string& position() const;

    std::optional<Listener<bool>> m_OnClose;
    // The positions for analytics.
    const std::map<BoosterId, std::string> paramBuyBoosterById{{BoosterId::BonusExp, "boosterscreen_growth_potion"},
                                                               {BoosterId::BonusTime, "boosterscreen_time_extend"}};
    const std::map<BoosterId, std::string> paramCoinSpendByIdRetry{{BoosterId::BonusExp, "retryscreen_growth_potion"},
                                                                   {BoosterId::BonusTime, "retryscreen_time_extend"}};
};

} // namespace Vexlo

#pragma once

#include "gameplay/config/helper_id.h"
#include "ui/offers/power_up_offer_popup.h"

namespace Vexlo
{

// Sells one kind of helper. The level is paused while it is open.
class PopupHelper final : public PowerUpOfferPopup
{
public:
    enum class Result
    {
        Cancel,
        Buy,
    };
    using Callback = Listener<Result>;

    HelperId helperId = HelperId::None;
    Ref<Text> txtNumberBuyingResult;
    Ref<RectTransform> mainBg;
    Ref<SceneObject> txtCountNumber; // The amount, where there is only one on offer.

    static int CurrentCoinCount();
    int Price() const;
    int NumberBuyingResult() const;
    PriceModel offer() const override { return {CurrencyType::Coin, Price(), NumberBuyingResult()}; }

    void Show(const Callback& callback);
    using BasePopup::Show;
    void Hide() override;
    void OnHideClick() override;

    void UpdateUIByRewardConfig() override;
    void UpdateUI() { ShowOffer(*txtNumberBuyingResult); }

    void OnBtnBuyClicked(const Callback& callback);
    void BuyHelperByAds(const Callback& callback);

private:
    void Grant(int number, const Callback& callback);

    std::optional<Callback> m_Callback;
};

PopupHelper& BuildPopupHelper(SceneObject& parent, std::string name, HelperId id);

} // namespace Vexlo

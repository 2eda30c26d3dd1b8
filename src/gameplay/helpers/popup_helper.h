#pragma once

#include "core/screens/base_popup.h"
#include "core/screens/ui_config_remote_ra.h"
#include "engine/canvas/text.h"
#include "gameplay/config/helper_id.h"

namespace Vexlo
{

// Sells one kind of helper, for coins or for a rewarded ad. The level is paused while it is open.
class PopupHelper final : public BasePopup, public IRemoteUI
{
public:
    enum class Result
    {
        Cancel,
        Buy,
    };
    using Callback = Listener<Result>;

    Ref<Text> txtPrice;
    Ref<Button> btnBuy; // In the layout with no ad.
    HelperId helperId = HelperId::None;
    Ref<Text> txtNumberBuyingResult;
    Ref<SceneObject> groupBtnRA; // The other layout's two buttons.
    Ref<Button> btnBuyRA;
    Ref<Text> txtPriceRA;
    Ref<Button> btnAdsRA;
    Ref<RectTransform> mainBg;
    Ref<SceneObject> txtCountNumber; // The amount, where there is only one on offer.
    UIConfigRemoteRA mainPanelConfigRA;

    static int CurrentCoinCount();
    int Price() const;
    int NumberBuyingResult() const;

    void Show(const Callback& callback);
    using BasePopup::Show;
    void Hide() override;
    void OnHideClick() override;

    bool IsEnableRewardAds() const override;
    void UpdateUIByRewardConfig() override;
    void UpdateUI();

    void OnBtnBuyClicked(const Callback& callback);
    void BuyHelperByAds(const Callback& callback);

private:
    void Grant(int number, const Callback& callback);

    std::optional<Callback> m_Callback;
};

PopupHelper& BuildPopupHelper(SceneObject& parent, std::string name, HelperId id);

} // namespace Vexlo

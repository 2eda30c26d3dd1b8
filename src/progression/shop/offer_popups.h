#pragma once

#include "core/screens/base_popup.h"

// The two offers that the home tab brings up. What they remember lasts for this run only.
namespace Vexlo
{

class IAPNoAdsBonus;

class PopUpNoAds final : public BasePopup
{
public:
    Ref<IAPNoAdsBonus> iapNoAdsBonus;
    std::int64_t nextShowTime = 0; // Ticks of the local clock; not offered unasked before then.

    void OnHideClick() override;
};

// The starter pack.
class PopupPromotion final : public BasePopup
{
public:
    bool hasShowedThisSession = false;

    void Show() override;
    void OnBuyStarterPack();

    void OnEnable() override;
    void OnDisable() override;
};

// The coins of a purchase fly to `coinCounter`.
PopUpNoAds& BuildPopUpNoAds(SceneObject& parent, SceneObject& coinCounter);
PopupPromotion& BuildPopupPromotion(SceneObject& parent, SceneObject& coinCounter);

} // namespace Vexlo

#pragma once

#include "gameplay/popups/play_on_popup.h"

namespace Vexlo
{

class GroupCurrencyResult;
class GroupLevelFailed;

// The second popup after a loss: the same offers, beside what is at stake. Closing it gives the level up.
class GroupLoseReasonConfirm final : public PlayOnPopup
{
public:
    GroupLoseReasonConfirm() : PlayOnPopup("2nd") {}

    Ref<GroupCurrencyResult> groupCurrencyResult;
    Ref<GroupLevelFailed> groupLevelFailed;
    Ref<RectTransform> iapShopScroll;
    Ref<Button> btnAds;
    Signal<> onGiveUp;

    void Show() override;
    void OnHideClick() override;

private:
    Button& adButton() const override { return *btnAds; }
    void OnDeclined() override;
};

GroupLoseReasonConfirm& BuildGroupLoseReasonConfirm(SceneObject& parent, bool isByBomb);

} // namespace Vexlo

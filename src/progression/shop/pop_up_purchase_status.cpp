/*
 * Shows one of three notices in a shared panel and times its own closing. `Open` writes the status
 * before showing, as `OnShow` picks the notice and the timer from it.
 */
#include "progression/shop/pop_up_purchase_status.h"

#include "core/helpers/ui_extension.h"
#include "core/screens/ui_group.h"
#include "engine/tween/tween.h"

namespace Vexlo
{
namespace
{

constexpr float kShowSeconds = 1.f;

} // namespace

void PopUpPurchaseStatus::Open(PurchaseStatus newStatus)
{
    ui().PopUpPurchaseStatus().status = newStatus;
    ui().ShowScreen(ui().PopUpPurchaseStatus());
}

std::string PopUpPurchaseStatus::TWEEN_POPUP_PURCHASE_STATUS() const
{
    return UIExtension::GetTweenId(object(), "TWEEN_POPUP_PURCHASE_STATUS_");
}

void PopUpPurchaseStatus::Show()
{
    ScreenUI::Show();
    OnShow();
}

void PopUpPurchaseStatus::OnShow()
{
    SetActive(purchaseNotice, true);
    SetActive(successNotice, status == PurchaseStatus::Success);
    SetActive(failureNotice, status == PurchaseStatus::Failure);
    SetActive(loadingNotice, status == PurchaseStatus::InProgress);

    // A timer left from an earlier result would close a later `InProgress` notice, so it goes
    // before the status is checked.
    Tween::Kill(TWEEN_POPUP_PURCHASE_STATUS());
    // Unscaled, so a slowed or paused game clock does not hold the popup open.
    if (status != PurchaseStatus::InProgress)
        Tween::DelayedCall(this, kShowSeconds, [this] { Hide(); }).Unscaled().Id(TWEEN_POPUP_PURCHASE_STATUS());
}

void PopUpPurchaseStatus::Hide()
{
    ScreenUI::Hide();
    Tween::Kill(TWEEN_POPUP_PURCHASE_STATUS());
}

} // namespace Vexlo

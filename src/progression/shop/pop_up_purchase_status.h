#pragma once

#include "core/screens/screen_ui.h"

namespace Vexlo
{

enum class PurchaseStatus
{
    Success,
    Failure,
    InProgress,
};

// Tells how a purchase or a gift code went. It leaves after a second, but stays for as long as it is `InProgress`.
class PopUpPurchaseStatus final : public ScreenUI
{
public:
    PurchaseStatus status = PurchaseStatus::Success;
    Ref<SceneObject> purchaseNotice;
    Ref<SceneObject> successNotice;
    Ref<SceneObject> failureNotice;
    Ref<SceneObject> loadingNotice;

    // Sets the status and shows the popup through the screen manager.
    static void Open(PurchaseStatus newStatus);

    void Show() override;
    void Hide() override;
    void OnShow();

private:
    std::string TWEEN_POPUP_PURCHASE_STATUS() const;
};

PopUpPurchaseStatus& BuildPopUpPurchaseStatus(SceneObject& parent);

} // namespace Vexlo

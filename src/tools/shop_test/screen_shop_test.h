#pragma once

#include "core/screens/screen_ui.h"

namespace Vexlo
{

// A developer's screen with one button, which asks the store for a test product. Nothing in the game shows it.
class ScreenShopTest final : public ScreenUI
{
public:
    static constexpr const char* TEST_PRODUCT_ID = "com.vexlo.test.product";

    Ref<Button> btnTestPurchase;

    void SetCallbackIAP();
    static void ReceivePurchaseItem(bool flag);

    void OnStart() override;
};

ScreenShopTest& BuildScreenShopTest(SceneObject& parent);

} // namespace Vexlo

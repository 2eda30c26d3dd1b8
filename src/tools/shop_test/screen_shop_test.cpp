/*
 * Ties one button to the purchase of a test product and logs the result that the store reports.
 * The builder must assign the button before OnStart binds its click. Registering the callback is a
 * separate step, which OnStart does not take.
 */
#include "tools/shop_test/screen_shop_test.h"

#include "core/services/interfaces/purchase_service.h"
#include "core/services/services_controller.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

void ScreenShopTest::OnStart()
{
    btnTestPurchase->onClick.Add(this, [] { services().IAP().PurchaseProduct(TEST_PRODUCT_ID); });
}

void ScreenShopTest::SetCallbackIAP()
{
    // The receiver is static, so the registered callback does not depend on a living screen.
    services().IAP().SetReceiveProductCallback(TEST_PRODUCT_ID, &ReceivePurchaseItem);
}

void ScreenShopTest::ReceivePurchaseItem(bool flag)
{
    Log::Warning("ReceivePurchaseItem {0} {1}", TEST_PRODUCT_ID, flag ? "True" : "False");
}

ScreenShopTest& BuildScreenShopTest(SceneObject& parent)
{
    auto screen = Kit::Screen<ScreenShopTest>(parent);
    Kit::Shade(screen);
    screen->btnTestPurchase = Kit::TextButton(screen, "btnTestPurchase", "Test Purchase");
    return *screen;
}

} // namespace Vexlo

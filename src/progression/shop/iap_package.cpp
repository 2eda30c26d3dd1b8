/*
 * Runs one pack in the shop or in an offer: it shows the price, requests the purchase and handles
 * the outcome. Request and outcome both travel as events, and an outcome reaches every pack that
 * observes it. TakeOutcome therefore decides whether this pack should answer, and only then do the
 * callbacks and the tracking follow.
 */
#include "progression/shop/iap_package.h"

#include "core/events/observer.h"
#include "core/lifecycle/event_controller.h"
#include "core/screens/ui_group.h"
#include "core/services/interfaces/purchase_service.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/text.h"
#include "platform/application.h"
#include "progression/piggy_bank/piggy_bank_controller.h"
#include "progression/shop/iap_utilities.h"
#include "progression/shop/pop_up_iap.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{
namespace
{

// In the order of `IAPPosition`.
constexpr std::array<std::string_view, 9> kParamByPosition{"home",          "shop_home",        "end_game_offer",
                                                           "life_refill",   "helper_refill",    "no_ads_promotion",
                                                           "end_game_shop", "life_refill_shop", "helper_refill_shop"};

// Empty for a product that is not reported.
std::string_view PackName(std::string_view productId)
{
    // The name depends on the bank's state at this moment, so a fixed table cannot hold it.
    if (productId == IAPConsumableID::PIGGY_BANK)
        return piggyBankController().IsMaxCoinEarned() ? "piggy_bank_2" : "piggy_bank_1";
    const auto row = IAPUtilities::ParamById().find(productId);
    return row == IAPUtilities::ParamById().end() ? std::string_view() : row->second;
}

} // namespace

std::vector<std::string> IAPPackage::GetProductsID() const
{
    return IAPUtilities::GetProductsIDType(productType);
}

void IAPPackage::OnStart()
{
    btnPurchase->onClick.Add(this, &IAPPackage::BtnPurchaseFunction);
    Init();
}

void IAPPackage::Init()
{
    Observer::AddObserver(this, EventList::GamePlay::IAP_PURCHASE_SUCCESS,
                          [this](const Observer::Data& data) { OnPurchaseSuccess(data.at(0).As<std::string>()); });
    Observer::AddObserver(this, EventList::GamePlay::IAP_PURCHASE_FAIL,
                          [this](const Observer::Data& data) { OnPurchaseFail(data.at(0).As<std::string>()); });
    Observer::AddObserver(this, EventList::Service::INIT_IAP_DONE, &IAPPackage::OnInitIAPDone);
    OnInitIAPDone(); // The store may have connected since the pack was enabled.
}

void IAPPackage::OnEnable()
{
    if (services().IAP().IsInitialized())
        return OnInitIAPDone();
    // Until the store is ready, Android shows the catalogue's price, so 4.99 reads "$4.99".
    // Elsewhere the text stays as it is.
    const ProductCatalogItem* product = IAPUtilities::GetProductById(idAndroid);
    if (product && Platform::Application::isAndroid())
        txtPrice->SetText(fmt::format("${0}", product->googlePrice));
}

void IAPPackage::OnInitIAPDone()
{
    const IInAppPurchaseService& store = services().IAP();
    // Without a price or a connected store the old text stays, so calling this too early does no
    // harm.
    if (const auto price = store.GetLocalizePrice(idAndroid, true); price && store.IsInitialized())
        txtPrice->SetText(price->LocalPriceWithSymbol);
}

void IAPPackage::BtnPurchaseFunction()
{
    soundController().PlayClickBtnAudio();
    // Set before the request, because the outcome may come back while the event is still being
    // raised.
    m_IsAwaitingOutcome = true;
    EventController::RaiseEvent(EventList::GamePlay::IAP_PRODUCT_REQUEST, {nullptr, idAndroid});
}

void IAPPackage::OnPurchaseSuccess(const std::string& productID)
{
    if (!TakeOutcome(productID))
        return;
    // Reported before the callbacks, since PackName reads the piggy bank's present state and a
    // callback could change it.
    Report(true);
    onPurchaseSuccess();
    PurchaseSuccessCallback();
}

void IAPPackage::OnPurchaseFail(const std::string& productID)
{
    if (!TakeOutcome(productID))
        return;
    onPurchaseFail();
    PurchaseFailCallback();
    Report(false);
}

bool IAPPackage::TakeOutcome(const std::string& productID)
{
    // Leaves before the flag is touched, so a pack that waits for its own product goes on waiting.
    if (productID != idAndroid)
        return false;
    // The pack that was pressed answers even when it is off by now: the grant of no-ads switches it off.
    const bool isOnScreen = std::exchange(m_IsAwaitingOutcome, false) || object().activeInHierarchy();
    // If the same product is offered on the home screen and in the open shop, only the pack inside
    // the shop answers.
    const bool isBehindShop = ui().PopUpIAP().IsShow() && !isInsidePopup;
    const auto isActive = [](const Ref<SceneObject>& other) { return other && other->activeInHierarchy(); };
    // `ignoreObjects` counts only while `ignorePackage` is set; then a single active object is
    // enough to silence the pack. Empty references are skipped.
    return isOnScreen && !isBehindShop && !(ignorePackage && std::ranges::any_of(ignoreObjects, isActive));
}

void IAPPackage::Report(bool isSuccess) const
{
    // A new `IAPPosition` needs its name at the same place in the array; a position past the end
    // throws here, even for a product that is not reported.
    const std::string_view position = kParamByPosition.at(static_cast<size_t>(iapPosition));
    if (const std::string_view name = PackName(idAndroid); !name.empty())
        services().PushEvent(TrackingEvent::BuyIAPPackage(name, position, isSuccess));
}

} // namespace Vexlo

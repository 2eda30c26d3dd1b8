/*
 * Sends purchase requests to the store service and handles its answers. A request shows the
 * loading screen and starts the purchase; the answer comes back through the callback set in
 * BehaviourAwake and ends in PurchaseProductResult. From there a failure is only shown and
 * announced, a pending product goes to HandlePendingPack, and a fresh purchase goes through
 * FinishPurchase with its handler table. In both successful cases the goods are granted before the
 * announcement, so listeners find the player's data up to date.
 */
#include "progression/shop/in_app_purchase_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/events/observer.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/services/interfaces/purchase_service.h"
#include "core/services/services_controller.h"
#include "progression/piggy_bank/piggy_bank_controller.h"
#include "progression/shop/pop_up_purchase_status.h"
#include "ui/loading/screen_fake_loading.h"

namespace Vexlo
{

using namespace IAPConsumableID;
using namespace IAPNonConsumableID;
using EventList::GamePlay::IAP_PURCHASE_FAIL;
using EventList::GamePlay::IAP_PURCHASE_SUCCESS;

namespace
{

// False when the player has it already.
bool TakeOwnership(std::string_view productId)
{
    // This list is what limits a non-consumable to one grant: the id is added on the first call,
    // and later calls find it and return false.
    std::vector<std::string>& owned = playerData().ownedNonConsumablePacks;
    if (std::ranges::count(owned, productId) > 0)
        return false;
    owned.emplace_back(productId);
    return true;
}

bool TakeFromPending(const std::string& productId)
{
    // The service may have no list at all, which counts as not pending. Removing the id while
    // testing for it means that a later answer for the same product is treated as a fresh
    // purchase, unless it has been listed again.
    std::vector<std::string>* pending = services().IAP().PendingProducts();
    return pending && std::erase(*pending, productId) > 0;
}

// Guarded, like all else that is not the grant: a fault on screen must neither lose the goods nor repeat them.
void Announce(std::string_view topic, const std::string& productId)
{
    Log::Guarded([&] { Observer::Notify(topic, {productId}); });
}

void ShowStatus(PurchaseStatus status)
{
    Log::Guarded([=] { PopUpPurchaseStatus::Open(status); });
}

void ReportToAttribution(std::string_view productId)
{
    // A product without a row in the table is not reported, and its purchase goes on as usual.
    const auto& events = IAPUtilities::AdjustEventDictionary();
    if (const auto event = events.find(productId); event != events.end())
        Log::Guarded([&] { services().PushEvent(event->second); });
}

} // namespace

void InAppPurchaseController::BehaviourAwake()
{
    m_IAPCallbackDict = {{NO_ADS, &ReceivePurchaseNoAds},
                         {NO_ADS_BUNDLE, &ReceivePurchaseNoAdsBonus},
                         {STARTER_PACK, &ReceivePurchaseStarterPack}};
    for (std::string_view id : ConsumableIDs)
        m_IAPCallbackDict[id] = &ClaimResourcePack;

    // The service's third argument is not used; whether a product is pending is read from the
    // service's own list instead.
    services().IAP().SetPurchaseCallback([self = Ref(this)](const std::string& productId, bool isSuccess, bool) {
        self->PurchaseProductResult(productId, isSuccess);
    });
}

void InAppPurchaseController::OnEventRaise(std::string_view gameEvent, const EventParam& param)
{
    if (gameEvent == EventList::GamePlay::IAP_PRODUCT_REQUEST)
        Request(param.p0.As<std::string>());
    else if (gameEvent == EventList::Service::INIT_IAP_DONE)
        Observer::Notify(gameEvent); // For the packs, which the controller bus does not reach.
}

void InAppPurchaseController::Request(const std::string& productId)
{
    // The last win's coins may be in memory only, and an interrupted purchase pays out what the disk says.
    if (productId == PIGGY_BANK)
        EventController::RaiseEvent(EventList::SAVE_DATA);
    // The screen goes up before the purchase starts, because the answer takes it down. The other
    // way round, an answer given at once would hide it too early and leave it standing.
    ui().ShowScreen(ui().ScreenFakeLoading());
    services().IAP().PurchaseProduct(productId);
}

void InAppPurchaseController::PurchaseProductResult(const std::string& productId, bool isSuccess)
{
    Log::Warning("Purchase of {}: {}", productId, isSuccess ? "success" : "failure");
    // Done first, so the loading screen goes in all three cases below.
    Log::Guarded([] { ui().HideScreen(ui().ScreenFakeLoading(), false); });
    if (!isSuccess)
    {
        ShowStatus(PurchaseStatus::Failure);
        Announce(IAP_PURCHASE_FAIL, productId);
    }
    else if (TakeFromPending(productId))
    {
        // A purchase from an earlier run is announced to the packs, but it opens no status popup
        // and sends no attribution event.
        HandlePendingPack(productId);
        Announce(IAP_PURCHASE_SUCCESS, productId);
    }
    else
    {
        FinishPurchase(productId);
    }
}

void InAppPurchaseController::FinishPurchase(const std::string& productId)
{
    ReportToAttribution(productId);
    // An id without a handler grants nothing here, yet is still shown and announced as a success.
    // A new product therefore needs a row in BehaviourAwake.
    if (const auto handler = m_IAPCallbackDict.find(productId); handler != m_IAPCallbackDict.end())
        handler->second(productId);
    ShowStatus(PurchaseStatus::Success);
    Announce(IAP_PURCHASE_SUCCESS, productId);
    // Last, because the pack reports how full the bank was.
    if (productId == PIGGY_BANK)
        piggyBankController().ResetProcess();
}

// A repeated delivery stops at TakeOwnership, so neither the flag nor the event is touched a
// second time.
void InAppPurchaseController::ReceivePurchaseNoAds(std::string_view productId)
{
    if (TakeOwnership(productId))
        ReceiveNoAds();
}

// The ownership test covers the payouts as well: a bundle that is delivered twice pays its coins
// and items once.
void InAppPurchaseController::ReceivePurchaseNoAdsBonus(std::string_view productId)
{
    if (!TakeOwnership(productId))
        return;
    ClaimResourcePack(productId);
    ReceiveNoAds();
}

// There is no ownership test here, so each call pays the contents out.
void InAppPurchaseController::ReceivePurchaseStarterPack(std::string_view productId)
{
    ClaimResourcePack(productId);
    playerData().ownedStarterPack = SaturatingAdd(playerData().ownedStarterPack, 1);
}

void InAppPurchaseController::ClaimResourcePack(std::string_view productId)
{
    IAPUtilities::ClaimResourcePack(productId, true);
}

void InAppPurchaseController::ReceiveNoAds()
{
    // The flag is set before the event, because the no-ads packs read it in RefreshUI when the
    // event arrives. Raised first, the event would leave them on screen. The service call has its
    // own guard, so its failure does not hold the event back.
    playerData().isNoAds = true;
    Log::Guarded([] { services().ActiveNoAds(true); });
    Log::Guarded([] { EventDispatcher::RaiseEvent(EventList::IAP::BUY_NO_ADS_SUCCESSFULLY); });
}

void InAppPurchaseController::HandlePendingPack(std::string_view productId)
{
    // Both no-ads products share the bundle's handler. It differs from the plain one in also
    // claiming what the catalogue lists for the id, and ownership is still recorded under the id
    // that was bought.
    if (productId == NO_ADS || productId == NO_ADS_BUNDLE)
        ReceivePurchaseNoAdsBonus(productId);
    else if (productId == PIGGY_BANK)
        piggyBankController().ResetProcess();
    else if (productId == STARTER_PACK)
        ReceivePurchaseStarterPack(productId);
    else
        ClaimResourcePack(productId);
}

} // namespace Vexlo

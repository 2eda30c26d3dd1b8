#pragma once

#include "core/lifecycle/controller.h"
#include "progression/shop/iap_utilities.h"

namespace Vexlo
{

// Turns a pack's request into a purchase, and the store's answer into goods, feedback and a notification.
// Everything paid for is granted inside `PurchaseProductResult`: the purchase service saves and confirms right after.
class InAppPurchaseController final : public Controller, public IEventListener, public IEventAwake, public IEventStart
{
public:
    void PurchaseProductResult(const std::string& productId, bool isSuccess);

    // The two no-ads products are granted once each.
    static void ReceivePurchaseNoAds(std::string_view productId);
    static void ReceivePurchaseNoAdsBonus(std::string_view productId);
    static void ReceivePurchaseStarterPack(std::string_view productId);
    static void ClaimResourcePack(std::string_view productId);
    static void ReceiveNoAds();
    // For a purchase that the store hands over from an earlier run.
    static void HandlePendingPack(std::string_view productId);

    static const ProductCatalogItem* GetProductById(std::string_view id) { return IAPUtilities::GetProductById(id); }
    static float GetProductPrice(std::string_view id) { return IAPUtilities::GetProductPrice(id); }

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override;
    void BehaviourStart() override {}

private:
    static void Request(const std::string& productId);
    void FinishPurchase(const std::string& productId);

    std::map<std::string_view, void (*)(std::string_view)> m_IAPCallbackDict;
};

} // namespace Vexlo

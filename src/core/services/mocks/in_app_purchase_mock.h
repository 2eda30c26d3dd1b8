/*
 * Lets purchase code run without a store. PurchaseProduct records a product in the data service
 * under its bare ID, and IsProductPurchased reads it back from there, so ownership lasts as long
 * as that data does. Prices, subscriptions and product details are reported as absent.
 */
#pragma once

#include "core/services/interfaces/purchase_service.h"

#include <map>

namespace Vexlo
{

class IDataService;

// A store that never connects. It hands over, at once, just those products that have a receive callback.
class InAppPurchaseMock : public IInAppPurchaseService
{
public:
    explicit InAppPurchaseMock(IDataService& dataService) : m_DataService(dataService) {}

    // The callback is dropped, in line with IsInitialized, which stays false.
    void ConnectInit(Callback) override {}
    bool IsProductPurchased(const std::string& productID) const override;
    bool IsProductSubscriptionActive(const std::string&) const override { return false; }
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string&) const override { return {}; }
    bool IsProductCanFreeTrialSubscription(const std::string&) const override { return false; }
    void SetPurchaseCallback(PurchaseCallback callback) override { m_PurchaseResultAction = std::move(callback); }
    void SetReceiveProductCallback(const std::string& productId, ResultCallback callback) override;
    void PurchaseProduct(const std::string& productID) override;
    std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string&, bool) const override { return {}; }
    bool IsInitialized() const override { return false; }
    std::optional<StoreProduct> GetProductById(const std::string&) const override { return {}; }
    double GetProductPrice(const std::string&) const override { return 0.0; }
    // Neither callback runs, so no caller may wait for one.
    void AddProducts(const std::vector<ProductDefinition>&, Callback, FailCallback) override {}

private:
    // Held by reference: the data service must outlive this object.
    IDataService& m_DataService;
    PurchaseCallback m_PurchaseResultAction;
    std::map<std::string, ResultCallback> m_ReceiveProductActions;
};

} // namespace Vexlo

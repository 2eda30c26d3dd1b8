#pragma once

#include "core/services/interfaces/callbacks.h"
#include "platform/date_time.h"

#include <optional>
#include <string>
#include <vector>

namespace Vexlo
{

// A product's price, for display.
struct LocalizePriceInfo
{
    LocalizePriceInfo() = default;
    LocalizePriceInfo(double price, std::string isoCode, std::string localPriceWithSymbol, bool isNewFormat);

    // "1,234.50"; fewer than ten hundredths are left out.
    static std::string GetStringFormat(float number);

    std::string LocalPrice;
    std::string IsoCode;
    std::string LocalPriceWithSymbol;
    float LocalPriceValue = 0.f;
};

struct ProductDefinition
{
    std::string id;
    bool isConsumable = true;
};

struct StoreProduct
{
    ProductDefinition definition;
    LocalizePriceInfo price;
};

struct SubscriptionInfo
{
    std::string productId;
    Platform::DateTime expiry;
};

// Purchases in the platform's store.
class IInAppPurchaseService
{
public:
    using PurchaseCallback = std::function<void(const std::string& productId, bool isSuccess, bool isRestore)>;
    using FailCallback = std::function<void(const std::string& reason)>;

    virtual ~IInAppPurchaseService() = default;

    virtual void ConnectInit(Callback initializedCallback) = 0;
    virtual bool IsProductPurchased(const std::string& productID) const = 0;
    virtual bool IsProductSubscriptionActive(const std::string& productID) const = 0;
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productID) const = 0;
    virtual bool IsProductCanFreeTrialSubscription(const std::string& productID) const = 0;
    // The result of every purchase arrives here.
    virtual void SetPurchaseCallback(PurchaseCallback callback) = 0;
    virtual void SetReceiveProductCallback(const std::string& productId, ResultCallback callback) = 0;
    virtual void PurchaseProduct(const std::string& productID) = 0;
    // The products whose success is being reported for a purchase of an earlier run; the receiver takes each out.
    // Null for a service that keeps no such list.
    virtual std::vector<std::string>* PendingProducts() { return nullptr; }
    virtual std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string& productID, bool isNewFormat) const = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::optional<StoreProduct> GetProductById(const std::string& id) const = 0;
    virtual double GetProductPrice(const std::string& id) const = 0;
    virtual void AddProducts(const std::vector<ProductDefinition>& products, Callback successCallback,
                             FailCallback failCallback) = 0;
};

} // namespace Vexlo

#pragma once

#include "core/prelude.h"
#include "core/services/interfaces/purchase_service.h"
#include "platform/sdk/store_sdk.h"

#include <map>

namespace Vexlo
{

class IDataService;
struct IapConfig;

// Purchases in the platform's store, each handed to the game exactly once.
//
// A paid transaction is granted, entered in a ledger, saved and only then confirmed. The ledger reaches the disk in
// the same write as the goods, so of a transaction that the store still holds at the next start it tells whether the
// goods are there already or have to be handed over again. No entry is ever dropped: a store may forget a confirmation.
class InAppPurchaseModule final : public IInAppPurchaseService, public Trackable
{
public:
    static constexpr std::string_view kLedgerKey = "IAP_GRANTED_TRANSACTIONS_SECRET";

    // Each is given the product's id.
    struct Reports
    {
        using Report = std::function<void(const std::string&)>;
        Report opened;
        Report paid;
        Report confirmed;
        Report failed;
    };

    // Makes the change, writes the player's records with it in one flush, and tells whether all of it is on disk.
    using SaveAsOne = std::function<bool(const Callback& change)>;

    InAppPurchaseModule(const IapConfig& catalog, IDataService& dataSecure, SaveAsOne saveAsOne, Reports reports);

    void ConnectInit(Callback initializedCallback) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void AddProducts(const std::vector<ProductDefinition>& products, Callback successCallback,
                     FailCallback failCallback) override;

    void SetPurchaseCallback(PurchaseCallback callback) override { m_OnResult = std::move(callback); }
    void SetReceiveProductCallback(const std::string& productId, ResultCallback callback) override;
    void PurchaseProduct(const std::string& productID) override;
    std::vector<std::string>* PendingProducts() override { return &m_Pending; }

    bool IsProductPurchased(const std::string& productID) const override;
    std::optional<StoreProduct> GetProductById(const std::string& id) const override;
    std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string& productID, bool isNewFormat) const override;
    double GetProductPrice(const std::string& id) const override;

    // The store sells no subscriptions.
    bool IsProductSubscriptionActive(const std::string&) const override { return false; }
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string&) const override { return {}; }
    bool IsProductCanFreeTrialSubscription(const std::string&) const override { return false; }

private:
    using Transaction = Platform::StoreTransaction;

    void Connect();
    void OnConnected(const Platform::SdkError& error);
    void FinishInterrupted();
    void Fail(const std::string& productId, const std::string& reason);
    void Deliver(const Transaction& transaction, bool isRestore);
    void GrantOnce(const Transaction& transaction, bool isRestore);

    const IapConfig& m_Catalog;
    IDataService& m_DataSecure;
    SaveAsOne m_SaveAsOne;
    Reports m_Reports;
    Platform::StoreSdk& m_Store = Platform::StoreSdk::Get();

    bool m_IsInitialized = false;
    Callback m_OnInitialized;
    PurchaseCallback m_OnResult;
    std::map<std::string, ResultCallback> m_Receivers;
    std::map<std::string, ProductDefinition> m_Products;
    std::vector<std::string> m_Pending;
};

} // namespace Vexlo

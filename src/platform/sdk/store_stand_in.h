#pragma once

#include "platform/sdk/stand_in.h"
#include "platform/sdk/store_journal.h"

#include <map>

namespace Platform
{

// Its payment sheet is a dialog with the buttons "btnStoreBuy" and "btnStoreCancel". It charges nothing.
class StoreStandIn final : public StoreSdk
{
public:
    struct Currency
    {
        std::string isoCode = "USD";
        std::string symbol = "$";
        double perDollar = 1;
    };

    void Connect(std::vector<StoreListing> listings, SdkCallback onDone) override;
    std::optional<StorePrice> PriceOf(const std::string& productId) const override;
    bool WasEverBought(const std::string& productId) const override;
    void Purchase(const std::string& productId, PurchaseCallback onDone) override;
    std::vector<StoreTransaction> Unconfirmed() const override;
    void Confirm(const std::string& transactionId, SdkCallback onDone) override;

    Currency currency;
    StandInBehaviour connect;
    StandInBehaviour pay; // After "btnStoreBuy". A silent store has taken the payment all the same.
    StandInBehaviour confirm;

private:
    void Pay(const std::string& productId, const PurchaseCallback& onDone);

    StoreJournal m_Journal;
    std::map<std::string, StoreListing> m_Listings;
};

} // namespace Platform

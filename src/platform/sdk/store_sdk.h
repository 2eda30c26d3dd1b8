#pragma once

#include "platform/sdk/sdk_result.h"

#include <vector>

namespace Platform
{

// A product as the maker offers it.
struct StoreListing
{
    std::string id;
    std::string title;
    double dollars = 0;
};

// What a product costs where the player lives.
struct StorePrice
{
    double amount = 0;
    std::string isoCode;
    std::string text; // With the currency's symbol.
};

struct StoreTransaction
{
    std::string id; // Never used twice.
    std::string productId;
};

// The platform's store. It remembers a paid transaction, across runs, until the game confirms it.
class StoreSdk
{
public:
    // The transaction is empty after an error.
    using PurchaseCallback = std::function<void(const SdkError&, const StoreTransaction&)>;

    static StoreSdk& Get();
    virtual ~StoreSdk() = default;

    // May be called again, to add products.
    virtual void Connect(std::vector<StoreListing> listings, SdkCallback onDone) = 0;
    virtual std::optional<StorePrice> PriceOf(const std::string& productId) const = 0;
    virtual bool WasEverBought(const std::string& productId) const = 0;

    virtual void Purchase(const std::string& productId, PurchaseCallback onDone) = 0;
    // Oldest first.
    virtual std::vector<StoreTransaction> Unconfirmed() const = 0;
    virtual void Confirm(const std::string& transactionId, SdkCallback onDone) = 0;
};

} // namespace Platform

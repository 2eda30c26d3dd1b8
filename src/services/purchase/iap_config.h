#pragma once

#include "engine/records/record.h"

#include <memory>
#include <string>
#include <vector>

namespace Vexlo
{

enum class ProductType
{
    Consumable,
    NonConsumable,
    Subscription,
};
ENUM_NAMES(ProductType, Consumable, NonConsumable, Subscription)

enum class PayoutType
{
    Other,
    Currency,
    Item,
    Resource, // The only kind that the game grants.
};
ENUM_NAMES(PayoutType, Other, Currency, Item, Resource)

struct ProductPayout
{
    PayoutType type = PayoutType::Resource;
    std::string st; // The subtype: a key of `IAPUtilities::PayoutToCurrencyType`.
    double q = 0;   // The quantity; minutes for "lives".
    std::string data;
    RECORD(ProductPayout, type, st, q, data)
};

struct ProductDescription
{
    std::string title;
    std::string description;
    RECORD(ProductDescription, title, description)
};

struct ProductCatalogItem
{
    std::string id; // In the store.
    ProductType type = ProductType::Consumable;
    ProductDescription defaultDescription;
    double googlePrice = 0; // US dollars.
    int applePriceTier = 0;
    std::vector<ProductPayout> payouts;
    RECORD(ProductCatalogItem, id, type, defaultDescription, googlePrice, applePriceTier, payouts)

    void Validate() const;
};

// The product catalogue, from config/products.json.
struct IapConfig
{
    std::vector<ProductCatalogItem> products;
    RECORD(IapConfig, products)

    // Read once in a run. The shop's cards are laid out from it before the services exist.
    static const std::shared_ptr<IapConfig>& Shipped();

    // Null for an unknown id.
    const ProductCatalogItem* Find(std::string_view id) const;
};

} // namespace Vexlo

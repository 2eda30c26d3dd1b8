#pragma once

#include "progression/shop/iap_consumable_id.h"
#include "services/purchase/iap_config.h"

#include <functional>
#include <map>
#include <optional>
#include <span>

namespace Vexlo
{

enum class ResourceType
{
    Gold,
    ScaleUp,
    Magnet,
    Compass,
    FrozenTime,
    BonusExp,
    BonusTime,
    LivesToPlayTime, // Minutes of infinite life.
};

// The shop's product tables, and the grant of a product's payouts. An id that is not in the catalogue has nothing.
namespace IAPUtilities
{

struct Resource
{
    ResourceType type;
    int quantity;
};

// By product id: the attribution event of a purchase, and the pack's name in analytics.
const std::map<std::string_view, std::string_view>& AdjustEventDictionary();
const std::map<std::string_view, std::string_view>& ParamById();
// By a payout's subtype.
const std::map<std::string_view, ResourceType>& PayoutToCurrencyType();
std::optional<ResourceType> ConvertResourceType(std::string_view subtype);

const ProductCatalogItem* GetProductById(std::string_view id);
std::span<const ProductPayout> GetProductPayOuts(std::string_view id);
std::vector<std::string> GetProductsIDType(ProductType type);
std::string GetProductDescription(std::string_view id);
float GetProductPrice(std::string_view id);
// The payouts that the game knows how to grant, in the catalogue's order.
std::vector<Resource> GetResources(std::string_view id);

// Boosters are dropped while they are switched off. Without `isUpdateText` the coin counters are not told.
void ClaimResourcePack(std::string_view productID, bool isUpdateText);
// Calls back once for each payout of gold, and grants nothing.
void PlayEffectResourcePack(std::string_view productID, const std::function<void()>& goldCallBack);

} // namespace IAPUtilities
} // namespace Vexlo

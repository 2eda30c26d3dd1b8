/*
 * Loads the product catalogue, finds products by id and states what a valid product looks like.
 */
#include "services/purchase/iap_config.h"

#include "engine/records/asset.h"
#include "platform/run_state.h"

namespace Vexlo
{
namespace
{

struct ShippedCatalog
{
    std::shared_ptr<IapConfig> config =
        std::make_shared<IapConfig>(Engine::LoadAsset<IapConfig>("config/products.json"));
};

} // namespace

void ProductCatalogItem::Validate() const
{
    Engine::Require(!id.empty() && id.find_first_of(" \t\r\n") == id.npos, "id", "must be one word");
    Engine::Require(googlePrice > 0, "googlePrice", "must be above 0");
    // The quantity is a double kept within the range of an int. Fractions such as 2.5 pass; NaN
    // fails, as it compares false.
    for (const ProductPayout& payout : payouts)
        Engine::Require(payout.q >= 0 && payout.q <= std::numeric_limits<int>::max(), "payouts", "q is out of range");
}

const std::shared_ptr<IapConfig>& IapConfig::Shipped()
{
    return Platform::RunState<ShippedCatalog>().config;
}

const ProductCatalogItem* IapConfig::Find(std::string_view id) const
{
    // Of two products with one id, the first wins. The pointer leads into `products`, so it holds
    // only while that list is unchanged.
    const auto product = std::ranges::find(products, id, &ProductCatalogItem::id);
    return product == products.end() ? nullptr : &*product;
}

} // namespace Vexlo

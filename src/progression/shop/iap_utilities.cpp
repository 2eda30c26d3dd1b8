/*
 * Looks products up in the shipped catalogue and turns their payouts into goods for the player. A
 * product id leads to its catalogue entry, the entry to its payouts, and each payout with a known
 * subtype to a Resource. GetResources is the shared step: ClaimResourcePack grants what it
 * returns, and PlayEffectResourcePack only counts the gold in it, so effect and grant follow the
 * same list. The name tables stand apart from the catalogue and are built on first use.
 */
#include "progression/shop/iap_utilities.h"

#include "core/config/game.h"
#include "core/events/observer.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"

namespace Vexlo::IAPUtilities
{

using namespace IAPConsumableID;
using namespace IAPNonConsumableID;

namespace
{

// Both ways add the same coins; they differ in whether AddGold is used or the stored number is
// written directly. The direct way goes through SaturatingAdd, so a large balance stops at the
// limit instead of wrapping round.
void GrantGold(int coins, bool isUpdateText)
{
    PlayerSecret& player = playerData();
    if (isUpdateText)
        player.AddGold(coins);
    else
        player.currencyData->numberGold = SaturatingAdd(player.Gold(), coins);
}

// With boosters switched off the amount is not kept for later: switching them on afterwards does
// not bring it back.
void GrantBooster(BoosterId id, int number)
{
    if (game().isHaveBooster)
        BoosterData::Grant(id, number);
}

// The unit of the quantity depends on the type: pieces for gold, helpers and boosters, minutes for
// LivesToPlayTime. The switch has no default, so a new ResourceType grants nothing until it gets a
// case here.
void Grant(const Resource& resource, bool isUpdateText)
{
    PlayerSecret& player = playerData();
    switch (resource.type)
    {
    case ResourceType::Gold:
        return GrantGold(resource.quantity, isUpdateText);
    case ResourceType::ScaleUp:
        return player.helperData->CollectHelper(HelperId::ScaleUp, resource.quantity);
    case ResourceType::Magnet:
        return player.helperData->CollectHelper(HelperId::Magnet, resource.quantity);
    case ResourceType::Compass:
        return player.helperData->CollectHelper(HelperId::Compass, resource.quantity);
    case ResourceType::FrozenTime:
        return player.helperData->CollectHelper(HelperId::FrozenTime, resource.quantity);
    case ResourceType::BonusExp:
        return GrantBooster(BoosterId::BonusExp, resource.quantity);
    case ResourceType::BonusTime:
        return GrantBooster(BoosterId::BonusTime, resource.quantity);
    case ResourceType::LivesToPlayTime:
        return player.AddInfiniteLifeTime(resource.quantity);
    }
}

} // namespace

// The map holds views, not copies, so its ids and names must be constants that live as long as the
// program.
const std::map<std::string_view, std::string_view>& AdjustEventDictionary()
{
    static const std::map<std::string_view, std::string_view> kEvents{
        {NO_ADS, "iap_com_tarnlow_no_ad"},
        {NO_ADS_BUNDLE, "iap_com_tarnlow_no_ads_bundle"},
        {STARTER_PACK, "iap_com_tarnlow_bundle_1"},
        {SMALL_PACK, "iap_com_tarnlow_bundle_2"},
        {MEDIUM_PACK, "iap_com_tarnlow_bundle_3"},
        {LARGE_PACK, "iap_com_tarnlow_bundle_4"},
        {EXTRA_LARGE_PACK, "iap_com_tarnlow_bundle_5"},
        {SUPREME_PACK, "iap_com_tarnlow_bundle_6"},
        {GOLD_1, "iap_com_tarnlow_coin_1"},
        {GOLD_2, "iap_com_tarnlow_coin_2"},
        {GOLD_3, "iap_com_tarnlow_coin_3"},
        {GOLD_4, "iap_com_tarnlow_coin_4"},
        {GOLD_5, "iap_com_tarnlow_coin_5"},
        {GOLD_6, "iap_com_tarnlow_coin_6"},
        {LIFE_PACK, "iap_com_tarnlow_life_pack"},
        {PIGGY_BANK, "iap_com_tarnlow_piggy_bank"},
    };
    return kEvents;
}

// This table and the one above do not cover the same ids, so look a row up with find and allow for
// a miss.
const std::map<std::string_view, std::string_view>& ParamById()
{
    static const std::map<std::string_view, std::string_view> kNames{
        {NO_ADS, "no_ads"},
        {NO_ADS_BUNDLE, "no_ads_bundle"},
        {"Normal Pass", "normal_pass"},
        {"Premium Pass", "premium_pass"},
        {STARTER_PACK, "bundle_1"},
        {SMALL_PACK, "bundle_2"},
        {MEDIUM_PACK, "bundle_3"},
        {LARGE_PACK, "bundle_4"},
        {EXTRA_LARGE_PACK, "bundle_5"},
        {SUPREME_PACK, "bundle_6"},
        {GOLD_1, "coin_1"},
        {GOLD_2, "coin_2"},
        {GOLD_3, "coin_3"},
        {GOLD_4, "coin_4"},
        {GOLD_5, "coin_5"},
        {GOLD_6, "coin_6"},
        {LIFE_PACK, "life_pack"},
    };
    return kNames;
}

// The catalogue's words differ from the enum's in places: "freeze" gives FrozenTime and "expand"
// gives ScaleUp. The match is exact, so a subtype in another case or spelling is unknown.
const std::map<std::string_view, ResourceType>& PayoutToCurrencyType()
{
    static const std::map<std::string_view, ResourceType> kTypes{
        {"gold", ResourceType::Gold},
        {"freeze", ResourceType::FrozenTime},
        {"compass", ResourceType::Compass},
        {"expand", ResourceType::ScaleUp},
        {"lives", ResourceType::LivesToPlayTime},
        {"bonus_exp", ResourceType::BonusExp},
        {"bonus_time", ResourceType::BonusTime},
        {"magnet", ResourceType::Magnet},
    };
    return kTypes;
}

std::optional<ResourceType> ConvertResourceType(std::string_view subtype)
{
    const auto row = PayoutToCurrencyType().find(subtype);
    return row == PayoutToCurrencyType().end() ? std::nullopt : std::optional(row->second);
}

// The product stays in the catalogue's hands; callers get a pointer to look through and must test
// it for null.
const ProductCatalogItem* GetProductById(std::string_view id)
{
    return IapConfig::Shipped()->Find(id);
}

// The span looks into the product's own payouts without copying them, so it must not outlive the
// catalogue. An unknown id gives an empty span, which lets callers loop without a test.
std::span<const ProductPayout> GetProductPayOuts(std::string_view id)
{
    const ProductCatalogItem* product = GetProductById(id);
    return product ? product->payouts : std::span<const ProductPayout>();
}

std::vector<std::string> GetProductsIDType(ProductType type)
{
    std::vector<std::string> ids;
    for (const ProductCatalogItem& product : IapConfig::Shipped()->products)
        if (product.type == type)
            ids.push_back(product.id);
    return ids;
}

std::string GetProductDescription(std::string_view id)
{
    const ProductCatalogItem* product = GetProductById(id);
    return product ? product->defaultDescription.description : "";
}

// An unknown id and a product priced at zero both give 0, so use GetProductById where the
// difference matters.
float GetProductPrice(std::string_view id)
{
    const ProductCatalogItem* product = GetProductById(id);
    return product ? static_cast<float>(product->googlePrice) : 0.f;
}

std::vector<Resource> GetResources(std::string_view id)
{
    std::vector<Resource> resources;
    // A payout has to pass two tests: its subtype is in the table and its type is Resource. Others
    // are skipped without a message. With payouts of gold 500, an unknown subtype 5 and magnet 2,
    // the result is gold 500, then magnet 2.
    for (const ProductPayout& payout : GetProductPayOuts(id))
        if (const auto type = ConvertResourceType(payout.st); type && payout.type == PayoutType::Resource)
            resources.push_back({*type, static_cast<int>(payout.q)});
    return resources;
}

void ClaimResourcePack(std::string_view productID, bool isUpdateText)
{
    // Each payout is stored before it is announced, so a listener that fails costs neither it nor the next.
    for (const Resource& resource : GetResources(productID))
        Log::Guarded([&] { Grant(resource, isUpdateText); });
    // Sent once after the loop, so the helper display is refreshed with all the amounts in place.
    // It has its own guard, so a failing listener does not keep the save below from being raised.
    Log::Guarded([] { Observer::Notify(EventList::GamePlay::UPDATE_HELPER_UI); });
    // The save comes after the grants so that it includes them. It is raised even when the product
    // had nothing to grant.
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void PlayEffectResourcePack(std::string_view productID, const std::function<void()>& goldCallBack)
{
    // A product with two payouts of gold calls back twice, and one without gold not at all. The
    // amounts play no part.
    for (const Resource& resource : GetResources(productID))
        if (resource.type == ResourceType::Gold)
            goldCallBack();
}

} // namespace Vexlo::IAPUtilities

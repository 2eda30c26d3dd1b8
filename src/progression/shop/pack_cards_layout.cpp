/*
 * Builds the shop's cards: bundles, the no-ads offer and coin packs. Each card starts as a
 * nameless plate, gets its art and texts, and is then handed to MakePack, which names it and puts
 * the pack component and buy button on it. PackOn fetches that component for the caller, so it has
 * to come after MakePack. Bundle and coin cards take their look from one table by product id,
 * while amounts and texts come from the catalogue.
 */
#include "progression/shop/iap_utilities.h"
#include "progression/shop/pack_layout.h"

namespace Vexlo
{
namespace
{

using namespace IAPConsumableID;
using namespace IAPNonConsumableID;

// A row may give the art alone: the plate is then blue and the flag empty, which means that no
// flag is built.
struct CardLook
{
    std::string_view art;
    std::string_view plate = "card_blue";
    std::string_view flag = {};
};

const CardLook& LookOf(std::string_view productId)
{
    static const std::map<std::string_view, CardLook> kLooks{
        {STARTER_PACK, {"shop/bundle_1", "card_gold", "ONE TIME"}},
        {SMALL_PACK, {"shop/bundle_2"}},
        {MEDIUM_PACK, {"shop/bundle_3", "card_blue", "POPULAR"}},
        {LARGE_PACK, {"shop/bundle_4"}},
        {EXTRA_LARGE_PACK, {"shop/bundle_5", "card_purple"}},
        {SUPREME_PACK, {"shop/bundle_6", "card_gold", "BEST VALUE"}},
        {LIFE_PACK, {"shop/life_pack"}},
        {NO_ADS_BUNDLE, {"shop/no_ads_bundle", "card_purple"}},
        {GOLD_1, {"shop/coins_1"}},
        {GOLD_2, {"shop/coins_2"}},
        {GOLD_3, {"shop/coins_3"}},
        {GOLD_4, {"shop/coins_4"}},
        {GOLD_5, {"shop/coins_5"}},
        {GOLD_6, {"shop/coins_6", "card_gold"}},
    };
    // An id without a row makes at() throw, so a product needs a look before it can have a bundle
    // or coin card. NO_ADS has none, because its card below names its art and plate itself. The
    // reference stays valid, since the table is static.
    return kLooks.at(productId);
}

// An unknown product gives an empty title, so the card is still built.
std::string TitleOf(std::string_view productId)
{
    const ProductCatalogItem* product = IAPUtilities::GetProductById(productId);
    return product ? product->defaultDescription.title : "";
}

// The component may be of a derived kind, such as IAPStarterPack; callers see it as an IAPPackage.
Kit::Widget<IAPPackage> PackOn(SceneObject& card)
{
    return Kit::Widget(card.Require<IAPPackage>());
}

} // namespace

Kit::Widget<IAPPackage> BuildBundleCard(SceneObject& parent, std::string_view productId, const PackPlace& place)
{
    const CardLook& look = LookOf(productId);
    auto card = Kit::Plate(parent, "", look.plate, kBundleCardSize);
    auto window = Kit::Plate(card, "window", "shop/window", {956, 262}).Top(0, 151);
    Kit::Plate(window, "glow", "glow", {380, 260}).Left(185).Tint(Kit::kYellow);
    Kit::Icon(window, look.art, 290).Left(185, 24);
    auto coins = Kit::Plate(window, "coins", "pill", {290, 68}).BottomLeft(185, 40);
    // Gold is shown here on its own, because BuildContents leaves it out of the item grid.
    Kit::IconLabel(coins, "txtCoins", "coin", CoinsOf(productId), Kit::kFigure.Sized(44)).At(0, -2);
    Kit::Plate(window, "hollow", "inset", {586, 242}).Right(303);
    BuildContents(window, productId).Right(305, 2).Scale(0.96f);

    Kit::Label(card, "txtTitle", TitleOf(productId), Kit::kHeading).Size(590, 84).BottomLeft(340, 84).AlignLeft();
    // The card itself becomes the pack's object, so a pack that deactivates itself after a
    // purchase takes the whole card off the screen.
    MakePack(card, productId, place, {310, 118}).BottomRight(180, 76);
    if (!look.flag.empty())
        BuildFlag(card, look.flag).TopLeft(-14, 24).Scale(0.85f);
    return PackOn(card);
}

// Uses the same width as a bundle card but a lower plate, as there is no window with coins and
// contents, just a description.
Kit::Widget<IAPPackage> BuildNoAdsCard(SceneObject& parent, const PackPlace& place)
{
    auto card = Kit::Plate(parent, "", "card_purple", {kBundleCardSize.x, 230});
    Kit::Icon(card, "no_ads", 164).Left(122, 8);
    Kit::Label(card, "txtTitle", TitleOf(NO_ADS), Kit::kHeading).Size(420, 80).Left(440, 56).AlignLeft();
    Kit::Label(card, "txtDescription", IAPUtilities::GetProductDescription(NO_ADS), Kit::kMessage.Sized(34))
        .Size(420, 96)
        .Left(440, -26)
        .AlignLeft();
    MakePack(card, NO_ADS, place, {310, 118}).Right(180, 4);
    return PackOn(card);
}

Kit::Widget<IAPPackage> BuildCoinCard(SceneObject& parent, std::string_view productId, const PackPlace& place)
{
    const CardLook& look = LookOf(productId);
    auto card = Kit::Plate(parent, "", look.plate, {320, 450});
    auto window = Kit::Plate(card, "window", "shop/window", {280, 292}).Top(0, 166);
    Kit::Plate(window, "glow", "glow", {280, 280}).At(0, 16).Tint(Kit::kYellow);
    Kit::Icon(window, look.art, 266).At(0, 34);
    // A coin card shows the amount in place of a title and has no item grid, so payouts other than
    // gold would not appear on it.
    Kit::Label(window, "txtCoins", CoinsOf(productId), Kit::kHeading.In(Kit::kYellow)).Size(256, 84).Bottom(0, 44);
    MakePack(card, productId, place, {272, 112}).Bottom(0, 76);
    return PackOn(card);
}

} // namespace Vexlo

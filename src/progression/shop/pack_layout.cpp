/*
 * Builds the parts that shop cards and offer popups share: the pack with its buy button, the coin
 * amount, the item grids and the flag. MakePack picks the pack component by product id, fills in
 * its fields and ties it to the button and price label. CoinsOf and BuildContents split the same
 * list of resources between them, the first taking the gold and the second the rest. What is shown
 * is thus read from the same payouts that a claim grants.
 */
#include "progression/shop/pack_layout.h"

#include "core/text/string_helper.h"
#include "engine/canvas/shine_effect.h"
#include "progression/shop/iap_packs.h"
#include "progression/shop/iap_utilities.h"
#include "ui/effects/ui_currency_effect.h"
#include "ui/widgets/ui_shiny_random_initial_play.h"

namespace Vexlo
{
namespace
{

using IAPUtilities::Resource;

constexpr int kMinutesPerHour = 60;
constexpr size_t kItemsPerRow = 4;
const Vec2 kItemCell{142.f, 120.f};

// In the order of `ResourceType`.
constexpr std::array kResourceIcons{"coin",        "scale_up",  "magnet",     "compass",
                                    "frozen_time", "bonus_exp", "bonus_time", "heart_infinite"};

// The product id decides what happens after a purchase, since each kind has its own success
// callback. An id without a line here gets the plain IAPBundle.
IAPPackage& AddPackFor(SceneObject& object, std::string_view productId)
{
    if (productId == IAPNonConsumableID::NO_ADS)
        return object.Add<IAPNoAds>();
    if (productId == IAPNonConsumableID::NO_ADS_BUNDLE)
        return object.Add<IAPNoAdsBonus>();
    if (productId == IAPConsumableID::STARTER_PACK)
        return object.Add<IAPStarterPack>();
    if (productId == IAPConsumableID::PIGGY_BANK)
        return object.Add<IAPPiggyBank>();
    return object.Add<IAPBundle>();
}

bool IsBooster(const Resource& item)
{
    return item.type == ResourceType::BonusExp || item.type == ResourceType::BonusTime;
}

// Minutes become hours only when they divide evenly: 120 gives "2h", while 90 stays "90m". Other
// items show a count, such as "x3".
std::string AmountText(const Resource& item)
{
    if (item.type != ResourceType::LivesToPlayTime)
        return fmt::format("x{}", item.quantity);
    const bool isWholeHours = item.quantity % kMinutesPerHour == 0;
    return isWholeHours ? fmt::format("{}h", item.quantity / kMinutesPerHour) : fmt::format("{}m", item.quantity);
}

SceneObject& BuildItems(SceneObject& holder, std::string name, const std::vector<Resource>& items)
{
    // Five or six look better as two even rows than as a full one and a rest.
    const size_t columns = items.size() > kItemsPerRow ? std::min((items.size() + 1) / 2, kItemsPerRow) : kItemsPerRow;
    auto grid = Kit::Grid(holder, std::move(name), static_cast<int>(columns), {0, 0});
    // A single item is enlarged, as it has the whole space to itself.
    grid.Scale(items.size() == 1 ? 1.8f : 1.f);
    for (const Resource& item : items)
    {
        auto cell = Kit::Box(grid, "item", kItemCell);
        // The enum's value is the index, so a new ResourceType needs an icon at the same place in
        // the array; without one, at() throws.
        Kit::Icon(cell, kResourceIcons.at(static_cast<size_t>(item.type)), 104).At(-12, 4);
        Kit::Label(cell, "txtAmount", AmountText(item), Kit::kSmall.Sized(40)).Size(84, 54).At(32, -34);
    }
    return grid;
}

} // namespace

std::string PackObjectName(std::string_view productId)
{
    std::string name = "pack_" + StringHelper::GetBetweenString(productId, "com.tarnlow.", "");
    // Dots left in the id become underscores: a remainder of "coin.1" gives "pack_coin_1".
    std::ranges::replace(name, '.', '_');
    return name;
}

UICurrencyEffect& AddCoinFlight(SceneObject& from, SceneObject* to)
{
    auto& flight = from.Add<UICurrencyEffect>();
    flight.startPos = from;
    flight.goldEndPos = to;
    return flight;
}

// Returns the button, so that the caller can place it; the pack component stays on the object that
// was passed in and is fetched from there.
Kit::Widget<Button> MakePack(SceneObject& pack, std::string_view productId, const PackPlace& place, Vec2 buttonSize)
{
    pack.SetName(PackObjectName(productId));
    auto button = Kit::TextButton(pack, "btnPurchase", "Buy", Kit::Tone::Green, buttonSize);
    button.With<ShineEffect>().With<UIShinyRandomInitialPlay>();

    IAPPackage& offer = AddPackFor(pack, productId);
    // This is the id that ActiveID returns, and so the one by which the pack looks up its payouts
    // for the coin effect.
    offer.idAndroid = productId;
    offer.iapPosition = place.position;
    offer.btnPurchase = button;
    offer.txtPrice = Kit::Caption(button).Named("txtPrice");
    // IAPNoAds is not a bundle, so the cast gives null and it gets no coin flight. Bundles use
    // currencyEffect in their success callback without a test, so it must be set here.
    if (auto* bundle = dynamic_cast<IAPBundle*>(&offer))
        bundle->currencyEffect = AddCoinFlight(pack, &place.coinCounter);
    return button;
}

Kit::Widget<IAPPackage> BuildBuyButton(SceneObject& parent, std::string_view productId, const PackPlace& place)
{
    // The box is just as large as the button, for places where the pack has no card of its own.
    auto pack = Kit::Box(parent, "", Kit::kButtonSize);
    MakePack(pack, productId, place, Kit::kButtonSize);
    return Kit::Widget(pack.object().Require<IAPPackage>());
}

std::string CoinsOf(std::string_view productId)
{
    // The sum is 64 bits wide, so several large int payouts do not overflow it. Payouts of 1000
    // and 500 are shown as one amount of 1500; no gold gives an empty text.
    std::int64_t coins = 0;
    for (const Resource& resource : IAPUtilities::GetResources(productId))
        coins += resource.type == ResourceType::Gold ? resource.quantity : 0;
    return coins > 0 ? StringHelper::GroupThousands(coins) : "";
}

Kit::Widget<RectTransform> BuildContents(SceneObject& parent, std::string_view productId)
{
    std::vector<Resource> items = IAPUtilities::GetResources(productId);
    std::erase_if(items, [](const Resource& item) { return item.type == ResourceType::Gold; });

    auto box = Kit::Box(parent, "contents");
    auto holder = box.With<IAPResourceHolder>();
    // Both grids are built up front, and IAPResourceHolder picks one whenever it is enabled. The
    // full grid has to come first, because the next step removes the boosters from the same list.
    holder->groupItemWithBoosters = BuildItems(box, "groupItemWithBoosters", items);
    std::erase_if(items, IsBooster);
    holder->groupItemNoBoosters = BuildItems(box, "groupItemNoBoosters", items);
    return box;
}

Kit::Widget<Image> BuildFlag(SceneObject& parent, std::string_view text)
{
    // The pivot sits at the middle of the left edge, so scaling the flag keeps that edge in place.
    auto flag = Kit::Plate(parent, "flag", "shop/flag", {300, 84}).Pivot(0.f, 0.5f);
    Kit::Label(flag, "caption", text, Kit::kSmall).Fill(20, 2, 36, 22);
    return flag;
}

} // namespace Vexlo

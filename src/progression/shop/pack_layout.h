#pragma once

#include "progression/shop/iap_package.h"
#include "ui/effects/ui_currency_effect.h"
#include "ui/kit/kit.h"

// The pieces that every offer is laid out from. Titles, prices and contents come from the catalogue.
namespace Vexlo
{

// Where a pack stands.
struct PackPlace
{
    IAPPosition position;
    SceneObject& coinCounter; // What bought coins fly to.
};

inline const Vec2 kBundleCardSize{1000.f, 420.f};
// For the cards that stand under a popup.
inline constexpr float kSmallCardScale = 0.82f;

// A pack is named after its product: "pack_coin_1", "pack_no_ads".
std::string PackObjectName(std::string_view productId);

// Makes the object a pack of the class that suits the product, and gives it its buy button.
Kit::Widget<Button> MakePack(SceneObject& pack, std::string_view productId, const PackPlace& place, Vec2 buttonSize);
// A pack that is nothing but its button, for a popup that shows the goods itself.
Kit::Widget<IAPPackage> BuildBuyButton(SceneObject& parent, std::string_view productId, const PackPlace& place);
UICurrencyEffect& AddCoinFlight(SceneObject& from, SceneObject* to);

// "2,500", or empty for a product without coins.
std::string CoinsOf(std::string_view productId);
// All but the coins, as icons with their amounts, in rows of four.
Kit::Widget<RectTransform> BuildContents(SceneObject& parent, std::string_view productId);
// A swallow-tailed ribbon, placed by its left end.
Kit::Widget<Image> BuildFlag(SceneObject& parent, std::string_view text);

Kit::Widget<IAPPackage> BuildBundleCard(SceneObject& parent, std::string_view productId, const PackPlace& place);
Kit::Widget<IAPPackage> BuildNoAdsCard(SceneObject& parent, const PackPlace& place);
Kit::Widget<IAPPackage> BuildCoinCard(SceneObject& parent, std::string_view productId, const PackPlace& place);

} // namespace Vexlo

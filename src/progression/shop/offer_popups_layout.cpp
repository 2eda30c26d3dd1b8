/*
 * Builds the two offer popups, remove-ads and starter pack, on one common layout. Each builder
 * makes its screen, describes the offer in an Offer and lets BuildOffer fill the frame with art,
 * coins, contents, description and a buy button. Texts and amounts come from the catalogue by
 * product id.
 */
#include "progression/shop/iap_packs.h"
#include "progression/shop/iap_utilities.h"
#include "progression/shop/offer_popups.h"
#include "progression/shop/pack_layout.h"

namespace Vexlo
{
namespace
{

struct Offer
{
    std::string_view productId;
    std::string_view title;
    std::string_view art;
    Kit::Tone ribbon;
};

// Returns the pack behind the buy button by its base type; a caller that needs the special kind
// asks the pack's object for it.
IAPPackage& BuildOffer(BasePopup& popup, const Offer& offer, const PackPlace& place)
{
    auto panel = Kit::PopupFrame(popup, offer.title, {920, 1400}, offer.ribbon);
    Kit::Rays(panel, 660, Kit::kAmber).Top(0, 370);
    Kit::Icon(panel, offer.art, 540).Top(0, 345);
    Kit::Twinkles(panel, {600, 360}).Top(0, 340);
    Kit::IconLabel(panel, "txtCoins", "coin", CoinsOf(offer.productId), Kit::kTitle.In(Kit::kYellow)).Top(0, 600);

    auto hollow = Kit::Plate(panel, "hollow", "inset", {760, 330}).Top(0, 840);
    BuildContents(hollow, offer.productId).At(0, 2).Scale(1.25f);
    Kit::Label(panel, "txtDescription", IAPUtilities::GetProductDescription(offer.productId), Kit::kBody.Sized(42))
        .Size(720, 120)
        .Top(0, 1078);
    return *BuildBuyButton(panel, offer.productId, place).Bottom(0, 170);
}

} // namespace

PopUpNoAds& BuildPopUpNoAds(SceneObject& parent, SceneObject& coinCounter)
{
    auto popup = Kit::Screen<PopUpNoAds>(parent);
    const Offer offer{IAPNonConsumableID::NO_ADS_BUNDLE, "Remove Ads", "shop/no_ads_bundle", Kit::Tone::Purple};
    // Require finds an IAPNoAdsBonus because AddPackFor adds that kind for NO_ADS_BUNDLE. Another
    // product id in the offer would bring another kind of pack.
    popup->iapNoAdsBonus =
        BuildOffer(*popup, offer, {IAPPosition::NoAds, coinCounter}).object().Require<IAPNoAdsBonus>();
    return *popup;
}

PopupPromotion& BuildPopupPromotion(SceneObject& parent, SceneObject& coinCounter)
{
    auto popup = Kit::Screen<PopupPromotion>(parent);
    const Offer offer{IAPConsumableID::STARTER_PACK, "Starter Pack", "shop/bundle_1", Kit::Tone::Gold};
    // The pack is not kept: the popup closes on the starter pack's event, not through a reference.
    BuildOffer(*popup, offer, {IAPPosition::Home, coinCounter});
    BuildFlag(popup->mainPanel->object(), "ONE TIME").TopLeft(-16, 230);
    return *popup;
}

} // namespace Vexlo

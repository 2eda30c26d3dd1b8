/*
 * Builds the widgets of a popup that sells a power-up: the frame with its buttons, the picture
 * with its description, and the label for the pack size. BuildPowerUpOffer returns the panel,
 * which a caller can hand to the other two functions to fill. It also stores the buttons and price
 * labels in the popup, whose own methods later write the prices and switch between the two
 * layouts.
 */
#include "ui/offers/power_up_layout.h"

#include "ui/counters/coin_counter_layout.h"
#include "ui/offers/power_up_offer_popup.h"

namespace Vexlo
{
namespace
{

const Vec2 kPanelSize{880.f, 990.f};
const Vec2 kOfferSize{660.f, 160.f};
constexpr float kFirstOffer = 815.f; // from the panel's top
// Serves both as the step down to the ad button, 815 + 170 = 985, and as the height given to
// Kit::AdLayouts, so a change here moves both. A button is 160 high, which leaves a gap of 10.
constexpr float kAdOfferHeight = 170.f;

void BuildOffersWithAd(PowerUpOfferPopup& popup, SceneObject& panel)
{
    auto offers = Kit::Layer(panel, "groupBtnRA");
    popup.groupBtnRA = offers;

    // offer() is called while the popup is being built, so whatever it reads must be set by then.
    // A result of 3 gives "Get x3".
    const std::string amount = fmt::format("Get x{}", popup.offer().result);
    auto buy = Kit::PriceButton(offers, "btnBuyRA", amount, "", Kit::Tone::Green, kOfferSize).Top(0, kFirstOffer);
    popup.btnBuyRA = buy;
    popup.txtPriceRA = Kit::Caption(buy).Named("txtPriceRA");
    popup.btnAdsRA = Kit::IconTextButton(offers, "btnAdsRA", "video", "Free x1", Kit::Tone::Blue, kOfferSize)
                         .Top(0, kFirstOffer + kAdOfferHeight);
}

} // namespace

Kit::Widget<RectTransform> BuildPowerUpPortrait(SceneObject& panel, std::string_view icon, std::string_view description)
{
    auto picture = Kit::Box(panel, "decor").Top(0, 355);
    Kit::Rays(picture, 600, Kit::kAmber);
    Kit::Plate(picture, "glow", "glow", {520, 520});
    Kit::Icon(picture, icon, 330);
    Kit::Twinkles(picture, {420, 320});
    Kit::Label(panel, "txtDescription", description, Kit::kBody).Size(660, 140).Top(0, 635);
    return picture;
}

Kit::Widget<RectTransform> BuildPowerUpOffer(PowerUpOfferPopup& popup, std::string_view title)
{
    auto panel = Kit::PopupFrame(popup, title, kPanelSize);
    popup.mainPanelConfigRA = Kit::AdLayouts(kPanelSize, kAdOfferHeight);
    BuildCoinCounter(*popup.blackPanel).TopLeft(196, 104);

    auto buy = Kit::PriceButton(panel, "btnBuy", "Buy", "", Kit::Tone::Green, kOfferSize).Top(0, kFirstOffer);
    popup.btnBuy = buy;
    popup.txtPrice = Kit::Caption(buy).Named("txtPrice");
    // btnBuyRA gets the same offset as btnBuy, so the two layouts must not be shown together.
    // UpdateUIByRewardConfig sees to that.
    BuildOffersWithAd(popup, panel);
    return panel;
}

Kit::Widget<Text> BuildPowerUpAmount(SceneObject& panel, std::string holderName, std::string labelName)
{
    auto holder = Kit::Box(panel, std::move(holderName)).Top(170, 480);
    return {holder, *Kit::Label(holder, std::move(labelName), "", Kit::kTitle.Sized(110))};
}

} // namespace Vexlo

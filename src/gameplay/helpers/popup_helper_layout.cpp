#include "gameplay/helpers/helper_portrait.h"
#include "gameplay/helpers/helper_texts.h"
#include "gameplay/helpers/popup_helper.h"
#include "ui/counters/coin_counter_layout.h"
#include "ui/kit/kit.h"

namespace Vexlo
{
namespace
{

const Vec2 kPanelSize{880.f, 990.f};
const Vec2 kOfferSize{660.f, 160.f};
constexpr float kFirstOffer = 815.f; // from the panel's top
constexpr float kAdOfferHeight = 170.f;

void BuildOffersWithAd(PopupHelper& popup, SceneObject& panel)
{
    auto offers = Kit::Layer(panel, "groupBtnRA");
    popup.groupBtnRA = offers;

    const std::string amount = fmt::format("Get x{}", popup.NumberBuyingResult());
    auto buy = Kit::PriceButton(offers, "btnBuyRA", amount, "", Kit::Tone::Green, kOfferSize).Top(0, kFirstOffer);
    popup.btnBuyRA = buy;
    popup.txtPriceRA = Kit::Caption(buy).Named("txtPriceRA");
    popup.btnAdsRA = Kit::IconTextButton(offers, "btnAdsRA", "video", "Free x1", Kit::Tone::Blue, kOfferSize)
                         .Top(0, kFirstOffer + kAdOfferHeight);
}

} // namespace

PopupHelper& BuildPopupHelper(SceneObject& parent, std::string name, HelperId id)
{
    auto popup = Kit::Screen<PopupHelper>(parent).Named(std::move(name));
    popup->helperId = id;
    auto panel = Kit::PopupFrame(*popup, TextsOf(id).title, kPanelSize);
    popup->mainBg = panel;
    popup->mainPanelConfigRA = Kit::AdLayouts(kPanelSize, kAdOfferHeight);
    BuildHelperPortrait(panel, id);
    BuildCoinCounter(*popup->blackPanel).TopLeft(196, 104);

    auto count = Kit::Box(panel, "txtCountNumber").Top(170, 480);
    popup->txtCountNumber = count;
    popup->txtNumberBuyingResult = Kit::Label(count, "txtNumberBuyingResult", "", Kit::kTitle.Sized(110));

    auto buy = Kit::PriceButton(panel, "btnBuy", "Buy", "", Kit::Tone::Green, kOfferSize).Top(0, kFirstOffer);
    popup->btnBuy = buy;
    popup->txtPrice = Kit::Caption(buy).Named("txtPrice");
    BuildOffersWithAd(*popup, panel);
    return *popup;
}

} // namespace Vexlo

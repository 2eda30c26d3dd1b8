/*
 * Assembles the refill popup and hands its parts to the component that drives them. The heart, the
 * countdown and two buttons sit on the panel, with the life pack hanging below it. Texts that
 * depend on the player or the configuration start empty and are written when the popup is shown.
 */
#include "progression/shop/iap_consumable_id.h"
#include "progression/shop/pack_layout.h"
#include "ui/lives/lives_layout.h"
#include "ui/lives/lives_to_play_text_countdown.h"
#include "ui/lives/pop_up_refill_lives.h"

#include <fmt/format.h>

namespace Vexlo
{

PopUpRefillLives& BuildPopUpRefillLives(SceneObject& parent, SceneObject& coinCounter)
{
    const Vec2 size{900, 960};
    auto popup = Kit::Screen<PopUpRefillLives>(parent);
    auto panel = Kit::PopupFrame(*popup, "More Lives", size);
    popup->mainPanelBG = panel;
    popup->mainPanelRewardConfig = Kit::AdLayouts(size, 170, 150);

    Kit::Rays(panel, 600, Kit::kCoral).Top(0, 340);
    auto heart = Kit::Icon(panel, "heart_empty", 360).Top(0, 340);
    // Lies exactly over the empty heart, so its vertical fill shows the share of lives left.
    popup->imgHeartFill = Kit::Icon(heart, "heart", 360).Named("imgHeartFill");
    popup->imgHeartFill->fillMethod = Image::Fill::Vertical;
    // Added after the full heart so that the number is drawn over it.
    BuildLivesCount(heart);

    const std::string rule = fmt::format("A new life every {} minutes", LifeHelper::MINUTES_TO_REFILL_ONE_LIFE);
    Kit::Label(panel, "txtRule", rule, Kit::kBody.Sized(42)).Size(740, 60).Top(0, 540);
    popup->txtLivesCountdown = Kit::Counter(panel, "txtLivesCountdown", "clock").Top(14, 635);
    // Goes on the text's own object, where the component looks for its label. It gets no button or
    // add mark here, and it allows for both being absent.
    popup->txtLivesCountdown->object().Add<LivesToPlayTextCountdown>();

    const std::string price = std::to_string(PopUpRefillLives::kRefillPrice);
    auto refill = Kit::PriceButton(panel, "btnRefillLives", "Refill", price, Kit::Tone::Green, {700, 160}).Top(0, 790);
    refill->disabledTint = kWhite;
    popup->btnRefillLives = refill;
    popup->imgDisabledBtnRefill = Kit::Plate(refill, "imgDisabledBtnRefill", "button_grey", {}).Fill();
    // As the first child, the grey plate is drawn behind the button's other children and does not
    // cover them.
    popup->imgDisabledBtnRefill->object().SetSiblingIndex(0);

    popup->btnWatchAds =
        Kit::IconTextButton(panel, "btnWatchAds", "video", "", Kit::Tone::Blue, {700, 150}).Top(0, 955);
    popup->txtLivesFree = Kit::Caption(popup->btnWatchAds->object()).Named("txtLivesFree");

    auto pack = BuildBundleCard(panel, IAPConsumableID::LIFE_PACK, {IAPPosition::LifeRefill, coinCounter});
    // The negative distance puts the card's centre 195 units below the panel's bottom edge.
    pack.Bottom(0, -195).Scale(kSmallCardScale)->onPurchaseSuccess.Add(&*popup, &ScreenUI::Hide);
    return *popup;
}

} // namespace Vexlo

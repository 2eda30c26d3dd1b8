/*
 * Lays out the status popup as three notices stacked in the same spot on one card. `OnShow` later
 * activates the one that suits the status, so they may overlap here.
 */
#include "progression/shop/pop_up_purchase_status.h"
#include "ui/kit/kit.h"
#include "ui/widgets/auto_rotate.h"

namespace Vexlo
{
namespace
{

constexpr float kMarkSize = 170.f;
constexpr float kMarkY = 70.f;

// The mark goes on the disc, which is the notice itself.
SceneObject& BuildNotice(SceneObject& card, std::string name, Kit::Tone tone, std::string_view text)
{
    auto disc = Kit::Icon(card, "", kMarkSize).Named(std::move(name)).At(0, kMarkY);
    disc->SetSprite(Kit::TonedSprite("round", tone));
    // A child of the disc, so its offset adds to the disc's: 70 - 155 puts the text 85 below the
    // card's centre.
    Kit::Label(disc, "txtStatus", text, Kit::kBody.Sized(56)).Size(660, 90).At(0, -155);
    return disc;
}

} // namespace

PopUpPurchaseStatus& BuildPopUpPurchaseStatus(SceneObject& parent)
{
    auto popup = Kit::Screen<PopUpPurchaseStatus>(parent);
    Kit::FadeIn(*popup);
    Kit::Shade(popup, "blackPanel", Kit::kShade.WithAlpha(0.5f));
    auto card = Kit::Plate(popup, "purchaseNotice", "panel", {820, 480});
    popup->purchaseNotice = card;

    popup->successNotice = BuildNotice(card, "successNotice", Kit::Tone::Gold, "Purchase successful!");
    Kit::Icon(*popup->successNotice, "tick", 130).At(4, 12);
    popup->failureNotice = BuildNotice(card, "failureNotice", Kit::Tone::Red, "Purchase failed");
    Kit::Icon(*popup->failureNotice, "close", 92).At(0, 9);
    popup->loadingNotice = BuildNotice(card, "loadingNotice", Kit::Tone::Blue, "Please wait...");
    // The spinner is an object of its own, so that its rotation leaves the disc and the text
    // still.
    auto spinner = Kit::Plate(*popup->loadingNotice, "spinner", "spinner", {104, 104}).At(0, 9);
    spinner.With<AutoRotate>()->rotateVector = {0, 0, -300};
    return *popup;
}

} // namespace Vexlo

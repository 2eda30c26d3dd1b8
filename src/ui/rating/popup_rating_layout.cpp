/*
 * Builds the rating popup from the top down: a mascot before rays, a row of stars, the question
 * and two buttons, which are stored in the popup for OnStart to connect.
 */
#include "ui/kit/kit.h"
#include "ui/rating/popup_rating.h"

namespace Vexlo
{

PopupRating& BuildPopupRating(SceneObject& parent)
{
    auto popup = Kit::Screen<PopupRating>(parent);
    auto panel = Kit::PopupFrame(*popup, "Rate Us", {900, 1130});
    Kit::Rays(panel, 600, Kit::kAmber).Top(0, 360);
    Kit::Figure(panel, "mascot", "mascot/mascot", "idle").Top(0, 470).Scale(0.85f);

    auto stars = Kit::Row(panel, "stars", 6).Top(0, 630);
    // The stars swell from 116 to 150 in the middle. No reference to them is kept, so they are
    // only decoration.
    for (const float size : {116.f, 132.f, 150.f, 132.f, 116.f})
        Kit::Icon(stars, "star", size);
    Kit::Label(panel, "txtAsk", "Do you enjoy Tarnlow?\nA rating helps us a lot!", Kit::kBody)
        .Size(740, 140)
        .Top(0, 780);

    popup->btnNoThanks =
        Kit::TextButton(panel, "btnNoThanks", "No Thanks", Kit::Tone::Blue, {360, 140}).Bottom(-190, 170);
    popup->btnRate = Kit::TextButton(panel, "btnRate", "Rate", Kit::Tone::Green, {360, 140}).Bottom(190, 170);
    return *popup;
}

} // namespace Vexlo

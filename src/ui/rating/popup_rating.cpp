/*
 * Connects the two buttons: one only hides the popup, the other also records the rating and calls
 * RateUs.
 */
#include "ui/rating/popup_rating.h"

#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "engine/canvas/button.h"

namespace Vexlo
{

void PopupRating::OnStart()
{
    btnNoThanks->onClick.Add(this, &PopupRating::Hide);
    btnRate->onClick.Add(this, &PopupRating::Rate);
}

void PopupRating::Rate()
{
    // The tap alone counts as a rating, as no result of RateUs is looked at.
    playerData().hasRated = true;
    Hide();
    services().RateUs();
}

} // namespace Vexlo

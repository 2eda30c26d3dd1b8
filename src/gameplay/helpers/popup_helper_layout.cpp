/*
 * Builds the sales popup for one helper, taking its title, icon and description from the texts
 * kept for that id.
 */
#include "gameplay/helpers/helper_texts.h"
#include "gameplay/helpers/popup_helper.h"
#include "ui/offers/power_up_layout.h"

namespace Vexlo
{

PopupHelper& BuildPopupHelper(SceneObject& parent, std::string name, HelperId id)
{
    auto popup = Kit::Screen<PopupHelper>(parent).Named(std::move(name));
    popup->helperId = id;
    auto panel = BuildPowerUpOffer(*popup, TextsOf(id).title);
    popup->mainBg = panel;
    BuildPowerUpPortrait(panel, TextsOf(id).icon, TextsOf(id).description);

    // One element serves as both the amount object and the text that ShowOffer receives.
    auto amount = BuildPowerUpAmount(panel, "txtCountNumber", "txtNumberBuyingResult");
    popup->txtCountNumber = amount;
    popup->txtNumberBuyingResult = amount;
    return *popup;
}

} // namespace Vexlo

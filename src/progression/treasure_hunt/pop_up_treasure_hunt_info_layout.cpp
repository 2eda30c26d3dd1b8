/*
 * Builds the hunt's explanation as three rows, each an icon beside a line of text, above a
 * continue button.
 */
#include "progression/treasure_hunt/pop_up_treasure_hunt_info.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

namespace
{

void BuildStep(SceneObject& steps, std::string_view icon, std::string_view text)
{
    auto step = Kit::Plate(steps, "step", "inset", {740, 220});
    Kit::Icon(step, icon, 170).Left(120);
    // The icon is centred at 120 and 170 wide, so it ends at 205; the text starts at 235, 30 clear
    // of it.
    Kit::Label(step, "txtStep", text, Kit::kBody.Sized(44)).Fill(235, 20, 24, 20).AlignLeft();
}

} // namespace

PopUpTreasureHuntInfo& BuildPopUpTreasureHuntInfo(SceneObject& parent)
{
    auto popup = Kit::Screen<PopUpTreasureHuntInfo>(parent);
    auto panel = Kit::PopupFrame(*popup, "Treasure Hunt", {900, 1160});

    // Three rows of 220 and two gaps of 20 make 700, so the column spans 160 to 860 below the
    // panel's top.
    auto steps = Kit::Column(panel, "steps", 20).Top(0, 510);
    BuildStep(steps, "treasure_map", "Swallow the treasures hidden in the levels.");
    BuildStep(steps, "star", "Win the level to keep them and fill the bar.");
    BuildStep(steps, "gift", "Claim every prize before time runs out!");

    popup->btnContinue = Kit::TextButton(panel, "btnContinue", "Continue").Bottom(0, 180);
    return *popup;
}

} // namespace Vexlo

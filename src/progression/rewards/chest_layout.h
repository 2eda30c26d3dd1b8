/*
 * Describes how each chest looks and declares the builders that turn such a look into views. The
 * two constants differ in data alone, so another chest with the same layout needs just another
 * ChestLook.
 */
#pragma once

#include "ui/kit/kit.h"

namespace Vexlo
{

class ChestInfoPopup;
class PopupClaimRewards;

// What tells the two chests apart to the eye.
struct ChestLook
{
    // Heads both the information popup and the claim popup.
    std::string_view title;
    // Shown in the information popup only.
    std::string_view hint;
    // Used by all three builders; the open picture appears in the claim popup only.
    std::string_view closedArt;
    std::string_view openArt;
    Kit::Tone ribbon;
    // Colours the bar under the home button and the one in the information popup.
    Kit::Tone bar;
};

// The views point at string literals, which live as long as the program.
inline constexpr ChestLook kLevelChestLook{.title = "Level Chest",
                                           .hint = "Beat levels to fill the bar and open the chest!",
                                           .closedArt = "chests/level_closed",
                                           .openArt = "chests/level_open",
                                           .ribbon = Kit::Tone::Red,
                                           .bar = Kit::Tone::Green};
inline constexpr ChestLook kStarChestLook{.title = "Star Chest",
                                          .hint = "Win fast for more stars, and fill the bar to open the chest!",
                                          .closedArt = "chests/star_closed",
                                          .openArt = "chests/star_open",
                                          .ribbon = Kit::Tone::Purple,
                                          .bar = Kit::Tone::Gold};

// What a home widget needs to switch the chest on, fill its bar and write its count.
struct ChestButton
{
    Kit::Widget<Button> button;
    Ref<Image> fill;
    Ref<Text> count;
};

// A chest over its bar, for the home tab. It starts switched off.
ChestButton BuildChestButton(SceneObject& parent, std::string name, const ChestLook& look);
void LayOutChestInfo(ChestInfoPopup& popup, const ChestLook& look);
PopupClaimRewards& BuildPopupClaimRewards(SceneObject& parent, std::string name, const ChestLook& look);

} // namespace Vexlo

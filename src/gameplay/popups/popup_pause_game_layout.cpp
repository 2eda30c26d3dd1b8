/*
 * Stacks the mascot, the stakes and the two buttons down one panel, each placed from its top. The
 * stakes end at 700; Resume, 170 high and centred at 805, starts at 720, so moving either means
 * checking the other.
 */
#include "gameplay/hud/group_currency_result.h"
#include "gameplay/popups/popup_pause_game.h"
#include "gameplay/popups/stakes_layout.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

PopupPauseGame& BuildPopupPauseGame(SceneObject& parent)
{
    auto popup = Kit::Screen<PopupPauseGame>(parent);
    auto panel = Kit::PopupFrame(*popup, "Paused", {900, 1130});
    Kit::Figure(panel, "mascot", "mascot/mascot", "idle").Top(0, 340).Scale(0.56f);
    popup->groupCurrencyResult = BuildStakes(panel, "If you quit, you will lose");
    popup->btnResume =
        Kit::IconTextButton(panel, "btnResume", "play", "Resume", Kit::Tone::Green, {620, 170}).Top(0, 805);
    popup->btnQuit = Kit::TextButton(panel, "btnQuit", "Quit", Kit::Tone::Red, {420, 130}).Top(0, 970);
    return *popup;
}

} // namespace Vexlo

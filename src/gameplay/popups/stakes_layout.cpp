/*
 * Puts the warning above an inset plate that holds the currency result, and returns the result for
 * the popup to refresh.
 */
#include "gameplay/popups/stakes_layout.h"

#include "gameplay/hud/group_currency_result.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

GroupCurrencyResult& BuildStakes(SceneObject& panel, std::string_view warning)
{
    Kit::Label(panel, "txtStakes", warning, Kit::kBody).Size(740, 80).Top(0, 425);
    return *BuildCurrencyResult(Kit::Plate(panel, "stakes", "inset", {740, 220}).Top(0, 585));
}

} // namespace Vexlo

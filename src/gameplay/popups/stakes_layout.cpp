#include "gameplay/popups/stakes_layout.h"

#include "gameplay/hud/group_currency_result.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

GroupCurrencyResult& BuildStakes(SceneObject& panel, std::string_view warning)
{
    Kit::Label(panel, "txtStakes", warning, Kit::kBody).Size(740, 80).Top(0, 190);
    auto inset = Kit::Plate(panel, "stakes", "inset", {740, 440}).Top(0, 465);
    Kit::Icon(inset, "heart_broken", 230).Top(0, 140);
    return *BuildCurrencyResult(inset).Bottom(0, 100);
}

} // namespace Vexlo

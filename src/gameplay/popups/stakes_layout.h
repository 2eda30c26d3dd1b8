#pragma once

#include "core/prelude.h"

namespace Vexlo
{

class GroupCurrencyResult;

// What leaving a level costs: a life and all that was collected in it. It fills the top 700 units of a popup's panel.
GroupCurrencyResult& BuildStakes(SceneObject& panel, std::string_view warning);

} // namespace Vexlo

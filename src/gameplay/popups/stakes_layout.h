#pragma once

#include "core/prelude.h"

namespace Vexlo
{

class GroupCurrencyResult;

// What leaving a level costs: a life and all that was collected in it. It lies from 390 to 700 below the panel's top.
GroupCurrencyResult& BuildStakes(SceneObject& panel, std::string_view warning);

} // namespace Vexlo

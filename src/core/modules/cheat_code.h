#pragma once

#include "core/modules/cheat_code_registry.h"

namespace Vexlo
{

// The testers' panel.
class CheatCode : public CheatCodeRegistry
{};

} // namespace Vexlo

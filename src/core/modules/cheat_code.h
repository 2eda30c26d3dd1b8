#pragma once

#include "core/modules/cheat_code_registry.h"

namespace Vexlo
{

// The testers' panel.
class CheatCode : public CheatCodeRegistry
{
public:
    // Both quit the game. The first forgets everything stored, the second only the player's record.
    void ResetPlayerData();
    void ResetPlayerDataWithoutChangeAb();
};

} // namespace Vexlo

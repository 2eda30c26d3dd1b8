#pragma once

#include "progression/rewards/progress_controller.h"

namespace Vexlo
{

// Gives the player the first boosters, as soon as boosters are switched on.
class BoosterController final : public ProgressController
{
private:
    bool IsSwitchedOn() const override;
    void InitData() override;
};

} // namespace Vexlo

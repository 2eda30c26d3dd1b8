#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

// Gives the player the first boosters, at the first start with boosters switched on.
class BoosterController : public FeatureController, public IEventStart
{
public:
    void BehaviourStart() override;

private:
    void InitData();
};

} // namespace Vexlo

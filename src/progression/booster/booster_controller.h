#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

// Gives the player the first boosters, as soon as boosters are switched on.
class BoosterController : public FeatureController, public IEventStart, public IEventUpdate
{
public:
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;

private:
    void InitData();
};

} // namespace Vexlo

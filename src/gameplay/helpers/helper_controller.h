#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

// Gives a new player the starting stock of helpers.
class HelperController : public FeatureController, public IEventStart
{
public:
    void BehaviourStart() override;
};

} // namespace Vexlo

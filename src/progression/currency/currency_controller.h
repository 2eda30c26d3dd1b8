#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

// Makes sure that the player's record has its currencies.
class CurrencyController : public FeatureController, public IEventStart
{
public:
    void BehaviourStart() override;

private:
    void InitData();
    void AddCheatCode();
};

} // namespace Vexlo

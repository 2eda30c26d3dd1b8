#pragma once

#include "core/registry/base_behaviour.h"

namespace Vexlo
{

class LevelObjectiveUI;

// A fixed row of objective slots. The in-game screen uses `GroupLevelObjectives`, which makes its own.
class ObjectiveBarUI : public _BaseBehaviour
{
public:
    std::vector<Ref<LevelObjectiveUI>> levelObjectiveUis;
};

} // namespace Vexlo

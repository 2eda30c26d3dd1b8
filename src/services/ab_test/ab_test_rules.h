#pragma once

#include "core/config/game.h"
#include "services/ab_test/ab_test_date.h"

namespace Vexlo::ABTestRules
{

// What a concluded test has settled on. Nothing happens for a name that has no rule.
void RunResult(std::string_view name, Game& game);
// What a running test varies by group.
void RunUpdate(std::string_view name, Game& game, int group);

OverrideTable GetDictOverrideResult();

} // namespace Vexlo::ABTestRules

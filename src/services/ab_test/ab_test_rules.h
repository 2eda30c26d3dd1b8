#pragma once

#include "core/config/game.h"
#include "services/ab_test/ab_test_date.h"

namespace Vexlo::ABTestRules
{

// What a concluded test has settled on.
using ResultRule = void (*)(Game&);
// What a running test varies by group.
using UpdateRule = void (*)(Game&, int group);

template <class Rule>
using Rules = std::map<std::string, Rule>;

Rules<ResultRule> ResultRules();
Rules<UpdateRule> UpdateRules();

// The rule of that name, or null.
template <class Rule>
Rule GetMethodInfo(const Rules<Rule>& rules, const std::string& name)
{
    const auto rule = rules.find(name);
    return rule == rules.end() ? nullptr : rule->second;
}

// Each test's rule, or null, under the test's key.
template <class Rule>
Rules<Rule> GetDictAction(std::string_view prefix, const Rules<Rule>& rules, const std::vector<ABTestConfig>& tests)
{
    Rules<Rule> actions;
    for (const ABTestConfig& test : tests)
        actions[test.KeyName] = GetMethodInfo(rules, test.GetAbTestAction(prefix));
    return actions;
}

OverrideTable GetDictOverrideResult();

} // namespace Vexlo::ABTestRules

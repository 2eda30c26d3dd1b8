#pragma once

#include "core/lifecycle/controller.h"
#include "services/ab_test/ab_test_date.h"

namespace Vexlo
{

// Turns the install's A/B group into the switches of `Game`. It starts before everything that reads one.
class ABTestController : public Controller, public IEventListener, public IEventAwake, public IEventStart
{
public:
    // With a test's date: the install's roll of that test's partial override.
    static constexpr std::string_view SEMI_OVERRIDE_KEY = "Override.";
    // In the enciphered store: the key of the test that a tester has picked.
    static constexpr std::string_view kForcedTestKey = "ForceSetAB";

    void OnEventRaise(std::string_view, const EventParam&) override {}
    void BehaviourAwake() override {}
    void BehaviourStart() override;

    // Replaces `Game` with a fresh record, which without a test keeps every switch off.
    void ApplyAbTest(const ABTestConfig* config);

    // The rules are found by name in ab_test_rules.cpp, so these have nothing to list or to run.
    static std::vector<std::function<void()>> GetListResultAbAction() { return {}; }
    static std::vector<std::function<void(int)>> GetListUpdateAbAction() { return {}; }
    void PresetAllAbTest() {}
    void ResultAllAbTest() {}

    // The name of the install's group.
    std::string CurAbTestDate;

private:
    void AddCheatCodeConfigAB(const std::vector<ABTestConfig>& tests, int chosen);
    void AddCheatCodeVersionAB(const ABTestConfig& config, int group);
};

} // namespace Vexlo

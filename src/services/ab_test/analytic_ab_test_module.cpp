/*
 * Assigns an install to a group of each test and reads that group back. `SetUpTest` validates the
 * test, draws an index by weight, stores it under the test's key and reports the group's name.
 * `GetValue` later turns the stored index into one that fits the current configuration, with a
 * forced value taking precedence. The stored key doubles as the mark that a test has been drawn,
 * so writing it through `SetValue` first prevents a draw.
 */
#include "services/ab_test/analytic_ab_test_module.h"

#include "core/prelude.h"
#include "core/storage/data_service.h"
#include "core/text/parse.h"
#include "platform/random.h"

#include <numeric>

namespace Vexlo
{
namespace
{

// The 64-bit start value makes the addition 64-bit too, so large weights do not overflow an int.
std::int64_t Sum(std::span<const int> weights)
{
    return std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
}

std::vector<std::string> FindErrors(const ABTestConfig& test)
{
    std::vector<std::string> errors;
    if (IsBlank(test.KeyName))
        errors.push_back("Key name is empty");
    std::set<std::string> seen;
    for (const std::string& group : test.ListEventsAB)
    {
        if (IsBlank(group))
            errors.push_back("event name is empty:" + test.KeyName);
        if (!seen.insert(group).second)
            errors.push_back("Duplicate event name:" + test.KeyName);
    }
    // The two lists are parallel: the weight at an index belongs to the group at that index.
    if (test.ListRandomRatio.size() != test.ListEventsAB.size())
        errors.push_back("Event array and ratio array are not same size:" + test.KeyName);
    if (Sum(test.ListRandomRatio) == 0)
        errors.push_back("Sum ratio = 0:" + test.KeyName);
    if (test.IsForceValue && !test.HasGroup(test.ForceValue))
        errors.push_back("Force value is not a group:" + test.KeyName);
    return errors;
}

// An error rejects the test, while a single zero weight brings just a warning, because it is a
// legitimate way to close one group.
bool Validate(const ABTestConfig& test)
{
    const std::vector<std::string> errors = FindErrors(test);
    for (const std::string& error : errors)
        Log::Error("AB {}", error);
    // The lists may differ in length here, as that error has been logged but has not ended the
    // function.
    for (size_t i = 0; i < std::min(test.ListRandomRatio.size(), test.ListEventsAB.size()); ++i)
        if (test.ListRandomRatio[i] == 0)
            Log::Warning("AB ratio = 0: {},{} (warning)", test.KeyName, test.ListEventsAB[i]);
    return errors.empty();
}

} // namespace

void AnalyticABTestModule::SetUpTest(const ABTestConfig& config, bool isNewInstall, const GroupReport& actionLog)
{
    // Validation comes first, so a malformed test is logged even when it is inactive or already
    // has a value. `HasValue` keeps a later launch from drawing again.
    if (!Validate(config) || !config.IsActive || (config.IsOnlyNewInstall && !isNewInstall) || HasValue(config.KeyName))
        return;

    const int drawn = GetRandomIndexByRatioList(config.ListRandomRatio, config.groupCount());
    const int group = config.IsForceValue ? config.ForceValue : drawn;
    SetValue(config.KeyName, group);
    SetValue("Ver" + config.KeyName, 1);
    if (actionLog)
        actionLog(config.ListEventsAB[group]);
    Log::Info("AB Test: {}AB Value: {}", config.KeyName, group);
}

bool AnalyticABTestModule::IsActive(std::string_view keyNameAB) const
{
    const ABTestConfig* test = GetConfig(keyNameAB);
    return test && test->IsActive;
}

bool AnalyticABTestModule::HasValue(std::string_view keyNameAB) const
{
    return m_Data.HasKey(keyNameAB);
}

int AnalyticABTestModule::GetValue(std::string_view keyNameAB, int defaultValue) const
{
    const ABTestConfig* test = GetConfig(keyNameAB);
    if (!test)
        return m_Data.GetInt(keyNameAB, defaultValue);
    // A forced value wins over the stored index without changing it, so the earlier draw counts
    // again once forcing is switched off.
    if (test->IsForceValue)
        return test->ForceValue;
    const int stored = m_Data.GetInt(keyNameAB, test->DefaultValue);
    // With three groups, a stored 5 becomes 5 % 3 = 2. The check for zero groups avoids a division
    // by zero.
    return stored < 0 || test->groupCount() == 0 ? stored : stored % test->groupCount();
}

void AnalyticABTestModule::SetValue(std::string_view keyNameAB, int value)
{
    m_Data.SetInt(keyNameAB, value);
}

const ABTestConfig* AnalyticABTestModule::GetConfig(std::string_view keyNameAB) const
{
    const auto test = std::ranges::find(m_Configs, keyNameAB, &ABTestConfig::KeyName);
    return test == m_Configs.end() ? nullptr : &*test;
}

// Walks the running total until it reaches the pick. With weights 50, 30 and 20, a pick of 60
// passes 50 and stops at 80, giving index 1. Without a positive weight it falls back to a draw
// from `count`.
int AnalyticABTestModule::GetRandomIndexByRatioList(std::span<const int> weights, int count)
{
    if (!weights.empty())
    {
        const float pick = Platform::Random::Range(0.f, static_cast<float>(Sum(weights)));
        float reached = 0.f;
        for (size_t index = 0; index < weights.size(); ++index)
        {
            reached += static_cast<float>(std::max(weights[index], 0));
            // The test for a positive weight matters when the pick is 0: with weights 0 and 1,
            // index 0 would otherwise match at once.
            if (weights[index] > 0 && pick <= reached)
                return static_cast<int>(index);
        }
    }
    return Platform::Random::Range(0, count);
}

} // namespace Vexlo

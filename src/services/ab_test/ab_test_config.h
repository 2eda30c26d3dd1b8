#pragma once

#include "engine/records/record.h"

#include <optional>
#include <string>
#include <vector>

namespace Vexlo
{

struct ABTestDate;

// One A/B test, from config/ab_tests.json. What its groups do is in ab_test_rules.cpp.
struct ABTestConfig
{
    static constexpr std::string_view RESULT_PREFIX = "ResultAb";
    static constexpr std::string_view UPDATE_PREFIX = "UpdateAb";

    std::string KeyName;                   // "AB_" and the start date as yyyymmdd.
    bool IsActive = false;                 // It assigns groups.
    bool IsOnlyNewInstall = false;         // Only an install's first run takes part.
    bool IsOverride = false;               // Not used.
    std::vector<std::string> ListEventsAB; // The groups' names: the key, "_v" and a number.
    std::vector<int> ListRandomRatio;      // One weight for each group.
    int DefaultValue = 0;                  // The group's index while none is stored.
    bool IsForceValue = false;             // Everyone is in the group with the index `ForceValue`.
    int ForceValue = 0;
    std::string platform;           // Empty for all.
    std::string customResultAction; // Rules to use instead of those named after the date.
    std::string customUpdateAction;
    bool isSemiOverride = false; // It overrides the groups of older tests for only some installs:
    float percentOverride = 0.f; // this many in a hundred.

    RECORD(ABTestConfig, KeyName, IsActive, IsOnlyNewInstall, IsOverride, ListEventsAB, ListRandomRatio, DefaultValue,
           IsForceValue, ForceValue, platform, customResultAction, customUpdateAction, isSemiOverride, percentOverride)

    // A malformed key or group name, and an index that is no group's, are logged and give 0.
    int Date() const;
    int GetVersion(int index) const;
    ABTestDate GetAbTestDate(int index) const;

    int groupCount() const { return static_cast<int>(ListEventsAB.size()); }
    bool HasGroup(int index) const { return index >= 0 && index < groupCount(); }
    std::optional<std::string> GetLastAbName() const;
    bool IsPlatform(std::string_view platformName) const;

    // The names of this test's rules.
    std::string GetAbTestAction(std::string_view prefix) const;
    std::string GetUpdateAbTestAction() const;
    std::string GetResultAbTestAction() const;

    // Rolls the partial override: 1 with a chance of `percentOverride`, else 0.
    int CheckSemiOverride() const;
    // For authors: equal weights, and groups numbered on from the first.
    void SetDefaultRatioAndAB();
};

} // namespace Vexlo

#pragma once

#include "services/ab_test/ab_test_config.h"

#include <functional>
#include <map>

namespace Vexlo
{

// Tells whether an install in that test and group keeps its group. Empty when none does.
using OverrideExemption = std::function<bool(int date, int version)>;
// The dates of the tests that override the groups of older ones, newest first.
using OverrideTable = std::map<int, OverrideExemption, std::greater<>>;

// One test, seen from one of its groups.
struct ABTestDate
{
    static constexpr int kNoOverride = -1;

    // The newest date from this test's up to the active one's that overrides this install, or `kNoOverride`.
    // `applies` tells, for each date, whether the install fell within that test's share.
    int IsOverrideResult(const ABTestDate& active, const OverrideTable& overrides,
                         const std::map<int, bool>& applies) const;
    bool IsExemptFrom(const OverrideExemption& exemption) const { return exemption && exemption(date, version); }

    // Whether this test has been concluded for an install in `current`.
    bool IsApplyResult(const ABTestDate& current, int overrideDate) const;
    // Whether the install's group still counts.
    bool IsApplyUpdate(int overrideDate) const { return date >= overrideDate; }
    std::string FullVersion() const { return config.KeyName + "_v" + std::to_string(version); }

    const ABTestConfig& config;
    int date = 0;
    int version = 0;
};

} // namespace Vexlo

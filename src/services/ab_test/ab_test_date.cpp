/*
 * Decides whether a newer test overrides an install's group and whether a test counts as
 * concluded; the date from the first method is what the second takes as `overrideDate`.
 */
#include "services/ab_test/ab_test_date.h"

namespace Vexlo
{

int ABTestDate::IsOverrideResult(const ABTestDate& active, const OverrideTable& overrides,
                                 const std::map<int, bool>& applies) const
{
    for (const auto& [overrideDate, exemption] : overrides)
    {
        // Both ends count, so a test can override itself. `applies` needs an entry for each table
        // date in this range, since `at` throws without one.
        const bool isInRange = date <= overrideDate && overrideDate <= active.date;
        if (isInRange && applies.at(overrideDate) && !IsExemptFrom(exemption))
            return overrideDate;
    }
    return kNoOverride;
}

bool ABTestDate::IsApplyResult(const ABTestDate& current, int overrideDate) const
{
    return (overrideDate >= 0 && date <= overrideDate) || date < current.date;
}

} // namespace Vexlo

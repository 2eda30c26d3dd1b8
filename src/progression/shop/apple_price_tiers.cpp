/*
 * Builds the table of whole dollar prices by tier, then derives the exact prices and the labels
 * from it.
 */
#include "progression/shop/apple_price_tiers.h"

#include <fmt/format.h>

namespace Vexlo::ApplePriceTiers
{
namespace
{

constexpr double kCent = 0.01;

int StepAfter(int tier)
{
    constexpr std::pair<int, int> kStepBelowTier[]{{50, 1}, {60, 5}, {77, 10}, {82, 50}};
    // The first limit above the tier wins: tier 49 steps by 1 to 50, tier 50 by 5 to 55, tier 60
    // by 10 to 110.
    for (const auto& [limit, step] : kStepBelowTier)
        if (tier < limit)
            return step;
    return 100;
}

std::array<int, kNumTiers> GenerateAppleTierData()
{
    // Two tiers stand between the regular steps.
    std::array<int, kNumTiers> dollars{};
    dollars[63] = 125;
    dollars[69] = 175;
    for (int tier = 1, next = 1; tier < kNumTiers; ++tier)
    {
        // A price set beforehand is kept and does not move `next`: tier 62 is 120, 63 is 125 and
        // 64 is 130.
        if (dollars[tier] != 0)
            continue;
        dollars[tier] = next;
        next += StepAfter(tier);
    }
    return dollars;
}

std::array<std::string, kNumTiers> GenerateLabels()
{
    std::array<std::string, kNumTiers> labels{"Free"};
    for (int tier = 1; tier < kNumTiers; ++tier)
        labels[tier] = fmt::format("Tier {0} - USD {1:.2f}", tier, ActualDollarsForAppleTier(tier));
    return labels;
}

} // namespace

const std::array<int, kNumTiers>& RoundedDollars()
{
    static const auto kDollars = GenerateAppleTierData();
    return kDollars;
}

const std::array<std::string, kNumTiers>& Strings()
{
    static const auto kLabels = GenerateLabels();
    return kLabels;
}

double ActualDollarsForAppleTier(int tier)
{
    const int dollars = RoundedDollars().at(tier);
    // Tier 0 must stay 0 and not become -0.01; tier 60 gives 99.99.
    return dollars == 0 ? 0 : dollars - kCent;
}

} // namespace Vexlo::ApplePriceTiers

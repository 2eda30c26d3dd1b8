#pragma once

#include <array>
#include <string>

// The App Store's price tiers. Tier 0 is free, and every other costs a cent less than its whole dollars.
namespace Vexlo::ApplePriceTiers
{

inline constexpr int kNumTiers = 88;

const std::array<int, kNumTiers>& RoundedDollars();
const std::array<std::string, kNumTiers>& Strings();
// Throws for a tier that does not exist.
double ActualDollarsForAppleTier(int tier);

} // namespace Vexlo::ApplePriceTiers

#pragma once

#include <cstdint>
#include <string>

// The global random generator. Each run seeds it anew, unless it is given a seed. Not for secrets.
namespace Platform::Random
{

void Seed(std::uint64_t seed);

// From min to max, both included.
float Range(float min, float max);
// From min up to, but not including, max; min when the two are equal.
int Range(int min, int max);
// From 0 to 1, both included.
float Value();

// An identifier in the usual 8-4-4-4-12 form. It does not follow the seed, and does not disturb the draws above.
std::string NewUuid();

} // namespace Platform::Random

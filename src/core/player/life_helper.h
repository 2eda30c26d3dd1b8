#pragma once

#include "platform/time_span.h"

// The lives as the screens ask about them. The rules are in `GamePlayData`.
namespace Vexlo::LifeHelper
{

inline constexpr int MAX_LIVES = 5;
inline constexpr int MAX_LIVES_TO_PLAY = MAX_LIVES;
inline constexpr int MINUTES_TO_REFILL_ONE_LIFE = 30;
// The same in ticks.
inline constexpr std::int64_t LIVES_COOLDOWN = MINUTES_TO_REFILL_ONE_LIFE * Platform::TimeSpan::kTicksPerMinute;

bool IsMaxLife();
bool IsInfiniteLife();
// There is a life, or no need of one.
bool CanPlay();
// More lives would be of use.
bool CanRefill();
// From 0 to 1.
float GetLifePercentage();

} // namespace Vexlo::LifeHelper

/*
 * Answers each question afresh from the player record and keeps no state, so an answer can go
 * stale as the clock moves on.
 */
#include "core/player/life_helper.h"

#include "core/player/player_secret.h"
#include "platform/clock.h"

namespace Vexlo::LifeHelper
{

bool IsMaxLife()
{
    return playerData().livesToPlay >= MAX_LIVES;
}

bool IsInfiniteLife()
{
    return Platform::Clock::Now().ticks() < playerData().infiniteLifeTime;
}

bool CanPlay()
{
    return playerData().livesToPlay > 0 || IsInfiniteLife();
}

bool CanRefill()
{
    return !IsMaxLife() && !IsInfiniteLife();
}

float GetLifePercentage()
{
    // The cast avoids integer division: 3 lives of 5 give 0.6, not 0.
    return static_cast<float>(playerData().livesToPlay) / MAX_LIVES;
}

} // namespace Vexlo::LifeHelper

/*
 * Stamps the start and end of a level from the clock, and works out its length and whether
 * interstitials may show.
 */
#include "core/config/game.h"

#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "platform/clock.h"

namespace Vexlo
{
namespace
{

constexpr int kLastLevelWithoutInterstitials = 6;

} // namespace

bool Game::ShowFullAdsCondition() const
{
    // Level 6 gives false, level 7 is the first to give true.
    return playerData().level > kLastLevelWithoutInterstitials;
}

int Game::TimeFinishLevel() const
{
    // Integer division drops the fraction: 59.9 seconds give 59.
    return Saturated((timeEndLevel - timeStartLevel).ticks() / Platform::TimeSpan::kTicksPerSecond);
}

void Game::SetTimeStartLevel()
{
    timeStartLevel = Platform::Clock::Now();
}

void Game::SetTimeEndLevel()
{
    timeEndLevel = Platform::Clock::Now();
}

} // namespace Vexlo

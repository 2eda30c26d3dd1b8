/*
 * Checks how the share of time left turns into stars.
 */
#include "gameplay/config/game_play_config.h"

#include <gtest/gtest.h>

namespace Vexlo
{
namespace
{

TEST(GamePlayConfig, StarsFollowTheTimeBands)
{
    GamePlayConfig tuning;
    tuning.dangerousTime = 0.25f;
    tuning.warningTime = 0.5f;
    // Of 100 seconds the limits are 25 and 50. A limit belongs to the band above it, and more time
    // than the total still gives 3.
    const std::pair<float, int> starsByTimeLeft[] = {{0.f, 1},   {24.9f, 1}, {25.f, 2},
                                                     {49.9f, 2}, {50.f, 3},  {130.f, 3}};
    for (const auto& [left, stars] : starsByTimeLeft)
        EXPECT_EQ(tuning.GetStarByRemainingTime(left, 100.f), stars) << left;
}

} // namespace
} // namespace Vexlo

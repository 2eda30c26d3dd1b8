/*
 * Follows the count of lives through play, restarts and clock changes. Every test begins at the
 * home screen with five lives; it then loses some, or leaves a level in some way, and lets time
 * pass with the game running or closed. A lost life returns after thirty minutes, and a level left
 * unfinished is charged at the next start.
 */
#include "core/player/game_play_data.h"
#include "core/player/life_helper.h"
#include "core/player/player_secret.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/level/level_test.h"
#include "platform/clock.h"
#include "progression/level_chest/level_chest_controller.h"

namespace Vexlo
{
namespace
{

class Lives : public LevelTest
{
protected:
    // At the home screen, where leaving costs nothing.
    Lives()
    {
        Start();
        playerData().level = kLevel;
        // Or the chest would pay for the levels skipped, in infinite life.
        levelChestController().InitLevelProgressData();
        ComeBackAfter(0);
    }

    void ComeBackAfter(double minutes)
    {
        Restart(minutes);
        Until("ScreenHome");
    }

    static void LoseLives(int count)
    {
        for (int i = 0; i < count; ++i)
            gamePlayData()->DecreaseLivesToPlay();
    }

    static int lives() { return playerData().livesToPlay; }

    static int MinutesToNextLife()
    {
        // Rounded, so the few seconds a run takes do not matter: 19.9 minutes count as 20.
        const Platform::TimeSpan wait(playerData().nextClaimedFreeLifeTime - Platform::Clock::Now().ticks());
        return static_cast<int>(std::lround(wait.totalMinutes()));
    }
};

TEST_F(Lives, OneComesBackEveryHalfHourWhileTheGameRuns)
{
    // Two more than there are, to show that the count stops at zero.
    LoseLives(7);
    EXPECT_EQ(lives(), 0);
    // Lives fall due at 30 and 60 minutes: 29 gives none, 30 one, 59 still one, 60 two. Turning
    // the clock back ten hours takes none away.
    for (const auto& [minutes, expected] : {std::pair{29, 0}, {1, 1}, {29, 1}, {1, 2}, {-600, 2}})
    {
        MoveClock(minutes);
        Wait(0.1f);
        EXPECT_EQ(lives(), expected);
    }
}

TEST_F(Lives, TimeAwayCountsAndKeepsTheRhythm)
{
    LoseLives(5);
    ComeBackAfter(10);
    EXPECT_EQ(lives(), 0);
    ComeBackAfter(60);
    // 70 minutes after the loss, the lives of minutes 30 and 60 are in and the next is due at 90,
    // hence 20 to go.
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(MinutesToNextLife(), 20);
    ComeBackAfter(60 * 24 * 400);
    EXPECT_EQ(lives(), LifeHelper::MAX_LIVES);
}

TEST_F(Lives, LevelLeftUnfinishedCostsOneLifeOnce)
{
    Play(TwoBerries());
    ComeBackAfter(20);
    EXPECT_EQ(lives(), 4);
    // The half hour runs from leaving the level, not from the return: 30 - 20 = 10.
    EXPECT_EQ(MinutesToNextLife(), 10);
    ComeBackAfter(0);
    EXPECT_EQ(lives(), 4);
}

TEST_F(Lives, ThatLifeMayBeBackByTheNextStart)
{
    Play(TwoBerries());
    ComeBackAfter(40);
    // One lost and, after 40 minutes, one regained.
    EXPECT_EQ(lives(), 5);
    EXPECT_FALSE(playerData().levelPending);
}

TEST_F(Lives, PauseCostsALifeOnlyIfThePlayerNeverReturns)
{
    Play(TwoBerries());
    Pause();
    Resume();
    // Two berries win the level, so the pause before them costs nothing.
    Report(kBerry);
    Report(kBerry);
    Until("ScreenLevelWin");
    ComeBackAfter(0);
    EXPECT_EQ(lives(), 5);

    Play(TwoBerries());
    Pause();
    Kill();
    Start();
    Until("ScreenHome");
    EXPECT_EQ(lives(), 4);
}

TEST_F(Lives, WalkingOutOnTheReviveOfferCostsALife)
{
    Play(TwoBerries());
    Report("Bomb");
    Until("ScreenLevelLose");
    ComeBackAfter(0);
    EXPECT_EQ(lives(), 4);
}

TEST_F(Lives, InfiniteLifeSparesThemUntilItEnds)
{
    playerData().AddInfiniteLifeTime(60);
    ComeBackAfter(59);
    LoseLives(1);
    EXPECT_EQ(lives(), 5);
    // Completes the 60 minutes, so the next loss counts again.
    ComeBackAfter(1);
    LoseLives(1);
    EXPECT_EQ(lives(), 4);
}

} // namespace
} // namespace Vexlo

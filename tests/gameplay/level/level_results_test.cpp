/*
 * Plays levels to a win or a loss and checks what the player gets for it and when. Items are
 * either really swallowed with SwallowAt or named directly through Report, which is quicker and
 * needs no such item in the level. The tests then follow the level's state, the screens and the
 * player's data, including the path from a loss through Revive back into play. Gold and progress
 * are expected at the win and not at the moment of collecting.
 */
#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/level/level_test.h"
#include "gameplay/timer/add_time_for_timer_data.h"
#include "gameplay/timer/gameplay_timer.h"
#include "progression/star_chest/star_progress_data.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"
#include "support/harness/sight.h"
#include "ui/in_game/screen_in_game.h"

namespace Vexlo
{
namespace
{

namespace Events = EventList::GamePlay;
using State = LevelController::State;

class LevelResults : public LevelTest
{
protected:
    // What the lose screen does once the revive has been paid for.
    static void Revive(int addedSeconds)
    {
        // The order matters: the screen is back and the seconds are on the clock before the level
        // is revived and resumed. A bomb leaves time on the clock, so 0 raises no event for it.
        ui().ShowScreen(ui().ScreenInGame());
        if (addedSeconds > 0)
            EventDispatcher::RaiseEvent(Events::ADD_TIME_FOR_TIMER, AddTimeForTimerData{addedSeconds});
        EventDispatcher::RaiseEvent(Events::REVIVE_GAME);
        EventDispatcher::RaiseEvent(Events::RESUME_GAME);
    }

    static LevelDataSO WithBomb()
    {
        LevelDataSO level = TwoBerries();
        // A bomb at a fixed place, 8 units from the origin, so that the hole meets it only when a
        // test moves it there.
        level.levelBoomData = LevelBoomData::Explicit(true, {{kBomb}});
        return level;
    }

    static inline const Vec3 kBomb{0.f, 0.f, 8.f};
};

TEST_F(LevelResults, LastObjectiveWinsOnceAndTheWinSurvivesAKill)
{
    Play(TwoBerries());
    const int gold = playerData().Gold();
    Report("coin_cat");
    Report("coin_big");
    SwallowAt(kFirstBerry);
    EXPECT_EQ(level().CurrentState(), State::Play);

    SwallowAt(kSecondBerry);
    // One berry more than the level asks for: the count has to stay at 0 and the win must not be
    // paid twice.
    Report(kBerry);
    EXPECT_EQ(level().CurrentState(), State::Win);
    EXPECT_EQ(level().GetLevelData().levelObjectives[0].number, 0);
    Until("ScreenLevelWin");

    // Killed as soon as the win screen is up, so level and gold must have been saved by then. The
    // two coins are worth 7 together.
    Kill();
    Start();
    EXPECT_EQ(playerData().level, kLevel + 1);
    EXPECT_EQ(playerData().Gold(), gold + 7);
}

TEST_F(LevelResults, WinFeedsTheChestAndTheHunt)
{
    Play(TwoBerries());
    game().enableLevelProgress = true;
    const int stars = Pool::Get<StarProgressData>().currentProcess;
    const int treasures = Pool::Get<TreasureHuntProgressData>().currentProcess;
    Report("SpecialItem_SoccerBall");
    Report("SpecialItem_Ufo"); // Not the kind that is hunted.
    // Leaves 5 of the 20 s, which is worth two stars at the win.
    timer().CheatTime(5.f);
    Report(kBerry);
    Report(kBerry);

    EXPECT_EQ(Pool::Get<StarProgressData>().currentProcess, stars + 2);
    EXPECT_EQ(Pool::Get<TreasureHuntProgressData>().currentProcess, treasures + 1);
}

TEST_F(LevelResults, TimeOutLosesAndPaysNothingUntilARevivedWin)
{
    Play(TwoBerries());
    const int gold = playerData().Gold();
    Report("coin_pig");
    Nudge();
    // Up to a second before the end the level is still in play, and the lose screen then has 2 s
    // to appear.
    Wait(19.f);
    EXPECT_EQ(level().CurrentState(), State::Play);
    Until("ScreenLevelLose", 2.f);
    EXPECT_EQ(playerData().level, kLevel);
    // The coin_pig already collected is not paid at the loss, and the lives are still at 5 while
    // the revive is on offer.
    EXPECT_EQ(playerData().Gold(), gold);
    EXPECT_EQ(playerData().livesToPlay, 5);

    Revive(10);
    Wait(4.f);
    // The clock runs on after the revive without another nudge: 10 s added less 4 s waited.
    EXPECT_NEAR(timer().GetRemainingTime(), 6.f, 0.1f);
    SwallowAt(kFirstBerry);
    SwallowAt(kSecondBerry);
    EXPECT_EQ(playerData().level, kLevel + 1);
    // What was collected before the loss is kept through the revive and paid with the win.
    EXPECT_EQ(playerData().Gold(), gold + 500);
}

TEST_F(LevelResults, CoinLevelIsWonByItsTimeOut)
{
    LevelDataSO breakTime = TwoBerries();
    breakTime.difficulty = "breaktime";
    // With no objectives and 2 s to play, the time-out is what ends this level, and it counts as a
    // win with three stars although no time is left.
    breakTime.listObjectives.clear();
    breakTime.time = 2;
    Play(breakTime);
    game().enableLevelProgress = true;
    const int stars = Pool::Get<StarProgressData>().currentProcess;
    Nudge();
    Until("ScreenLevelWin", 3.f);

    EXPECT_EQ(playerData().level, kLevel + 1);
    EXPECT_EQ(Pool::Get<StarProgressData>().currentProcess, stars + 3);
}

TEST_F(LevelResults, BombStopsTheClockLosesAfterTheBlastAndCanBeRevived)
{
    Play(WithBomb());
    Nudge();
    level().playerHole->SetPosition(kBomb);
    WaitUntil([] { return level().CurrentState() == State::Lose; }, "the bomb", 3.f);
    // Shorter than the wait that follows, so a clock that still ran would reach 0. The exact 0.4
    // further down shows that it stood still.
    timer().CheatTime(0.4f);
    Wait(1.4f);
    // The state is Lose at once, but the screen waits for the blast: not there after 1.4 s, there
    // within another 0.3 s.
    EXPECT_FALSE(Sight::IsShown("ScreenLevelLose"));
    Until("ScreenLevelLose", 0.3f);
    EXPECT_EQ(timer().GetRemainingTime(), 0.4f);

    timer().CheatTime(10.f);
    Revive(0);
    SwallowAt(kFirstBerry);
    EXPECT_EQ(level().CurrentState(), State::Play);
    // The revived level has to be playable again: the hole has a visible size, a berry counts and
    // the clock runs.
    EXPECT_GT(level().playerHole->holeGraphics->localScale().x, 0.f);
    EXPECT_EQ(level().GetLevelData().levelObjectives[0].number, 1);
    EXPECT_LT(timer().GetRemainingTime(), 10.f);
}

TEST_F(LevelResults, ObjectivesMetAfterALossWinOnlyAtTheRevive)
{
    Play(TwoBerries());
    Report("Bomb");
    // Both berries arrive after the bomb has lost the level. They are counted, but the level
    // number must not move while the loss stands.
    Report(kBerry);
    Report(kBerry);
    Until("ScreenLevelLose");
    EXPECT_EQ(playerData().level, kLevel);

    Revive(0);
    // Checked with no wait in between, so the win has to follow from the revive events themselves.
    EXPECT_EQ(level().CurrentState(), State::Win);
    EXPECT_EQ(playerData().level, kLevel + 1);
}

TEST_F(LevelResults, BombIsHarmlessToTheImmortalAndBehindTheHomeScreen)
{
    Play(TwoBerries());
    game().isImmortal = true;
    Report("Bomb");
    EXPECT_EQ(level().CurrentState(), State::Play);

    game().isImmortal = false;
    // Behind the home screen no level is in play, so a bomb must not lose it and two berries must
    // not win it.
    gamePlay().OnShowScreenHome();
    for (const char* id : {"Bomb", kBerry, kBerry})
        Report(id);
    EXPECT_EQ(level().CurrentState(), State::None);
    EXPECT_EQ(playerData().level, kLevel);
}

} // namespace
} // namespace Vexlo

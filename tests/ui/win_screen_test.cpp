/*
 * Wins levels, by playing them or by ending them directly, and checks what the win screen shows
 * and where it leads. Most tests go through the whole flow: the win is saved, the next button
 * appears, an interstitial may come between, and the home screen follows. The last one feeds
 * results straight into the screen, to try the limits of the star rating and the time format.
 */
#include "core/config/game_config.h"
#include "core/player/game_play_data.h"
#include "core/screens/ui_group.h"
#include "engine/canvas/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/flow/game_play_group.h"
#include "support/fixtures/screens_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/interruptions.h"
#include "ui/results/screen_level_win.h"

namespace Vexlo
{

namespace
{

using testing::Contains;
using testing::ElementsAre;

using WinScreenTest = ScreensTest;

TEST_F(WinScreenTest, ANewPlayerGoesThroughTwoLevelsToTheHomeScreen)
{
    Start();
    EXPECT_TRUE(Sight::IsShown("ScreenLoading"));
    for (const int level : {1, 2})
    {
        Until("ScreenInGame");
        EXPECT_EQ(playerData().level, level);
        ASSERT_TRUE(Autoplay(*this));
        EXPECT_THAT(Sight::Screens(), ElementsAre("ScreenLevelWin"));
        // The button comes in later than the screen, so it cannot be pressed in the first moment.
        EXPECT_FALSE(Sight::IsShown("ScreenLevelWin/btnNext"));
        Press("ScreenLevelWin/btnNext");
    }
    Until("ScreenHome");
    EXPECT_THAT(Sight::Texts("txtLevel"), Contains("LEVEL 3"));
}

TEST_F(WinScreenTest, ClosingTheGameHereCostsNoLife)
{
    StartInLevel();
    gamePlay().SetFinishPlay();
    // Closes the game right after the win, without the next button. The level number has already
    // moved on to 3 and no life is taken.
    Restart();
    Until("ScreenHome");
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(playerData().level, 3);
}

TEST_F(WinScreenTest, NextLeadsOnOnceAndThroughAnInterstitialOnlyAfterLevelSix)
{
    StartInLevel();
    // The click is reported, and so is an interstitial, under the same position.
    for (const auto& [level, reports] : std::map<int, int>{{5, 1}, {6, 2}})
    {
        StartLevel(*this, level);
        gamePlay().SetFinishPlay();
        Until("ScreenLevelWin/btnNext");
        // Drops the reports made on the way here, so that only those of this win are counted.
        reported.clear();
        ui().ScreenLevelWin().BtnNextFunction();
        // The second call must do nothing. If it led on again, the click would be reported twice
        // and the count for level 5 would no longer be 1.
        ui().ScreenLevelWin().BtnNextFunction();
        EXPECT_EQ(TryWaitUntil([] { return Sight::IsShown("InterstitialAd"); }, 1.f), level == 6);
        SitOutAd(*this);
        Until("ScreenHome");
        EXPECT_EQ(std::ranges::count(reported, "winscreen_claim"), reports) << level;
    }
}

TEST_F(WinScreenTest, TheStarsAndTheResultFollowTheTimeLeft)
{
    StartInLevel();
    // Shares of the level's time. Of the 120 s used below, 60 s or more gives three stars and less
    // than 30 s gives one.
    config().gamePlayConfig->warningTime = 0.5f;
    config().gamePlayConfig->dangerousTime = 0.25f;
    gamePlayData()->AddAchievementItem("coin", 37);
    ScreenLevelWin& screen = ui().ScreenLevelWin();

    // Seconds are cut off, not rounded, so 59.9 shows as 00:59. Hours are dropped: 3675 s is 61
    // min 15 s and shows as 01:15. A coin level shows the 37 coins collected above and gets three
    // stars even with no time left.
    const struct
    {
        LevelType type;
        float left;
        const char* skin;
        Ref<Text> label;
        const char* text;
    } cases[] = {{LevelType::Normal, 60.f, "3 star", screen.txtRemainingTime[0], "01:00"},
                 {LevelType::Normal, 59.9f, "2 star", screen.txtRemainingTime[1], "00:59"},
                 {LevelType::Normal, 0.4f, "1 star", screen.txtRemainingTime[2], "00:00"},
                 {LevelType::Normal, 3675.9f, "3 star", screen.txtRemainingTime[0], "01:15"},
                 {LevelType::Coin, 0.f, "3 star", screen.txtCoin, "37"}};
    for (const auto& win : cases)
    {
        screen.SetData(win.type, win.left, 2, 120.f);
        ui().ShowScreen(screen);
        // Gives the star animation time to end, since "idle" is expected only after it.
        Wait(2.f);
        EXPECT_EQ(screen.levelCompleteAnimation->skeleton().skin(), win.skin);
        EXPECT_EQ(screen.levelCompleteAnimation->skeleton().animation(), "idle");
        EXPECT_TRUE(win.label->object().activeInHierarchy());
        EXPECT_THAT(Sight::Texts("ScreenLevelWin/" + win.label->object().name()), ElementsAre(win.text));
        // Exactly one of the two groups may be visible. Running the cases on the same screen also
        // shows that the coin level clears away the timer of the case before.
        EXPECT_NE(Sight::IsShown("groupTimer"), Sight::IsShown("groupCoin"));
    }
}

} // namespace

} // namespace Vexlo

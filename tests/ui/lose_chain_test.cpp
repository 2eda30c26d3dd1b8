/*
 * Loses, pauses and leaves levels through the real buttons, then checks the time, coins, lives,
 * screens and reported positions that result. A loss opens a first popup, closing that opens a
 * second, and closing the second gives up the level and leads to a choice of retry or home.
 * Playing on is possible from either popup, for coins or for an ad. Several tests call handlers
 * directly or tap twice without a wait, to show that one loss is charged and left only once.
 */
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/items/collect_item_data.h"
#include "gameplay/popups/group_level_failed.h"
#include "support/fixtures/screens_test.h"
#include "support/harness/interruptions.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/results/screen_level_lose.h"

namespace Vexlo
{

namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

// Goes into the remote revive record, so the same number is expected on the ad button and as the
// seconds an ad adds.
constexpr int kAdSeconds = 17;

class LoseChainTest : public ScreensTest
{
protected:
    static int Price() { return config().gamePlayConfig->baseNumberCoinForRevive; }
};

// One way back into the level: why it was lost, whether the first popup is closed to reach the
// second, whether an ad or coins pay for it, and the positions that must be reported on the way.
struct PlayOn
{
    LoseReason reason;
    bool atSecondPopup;
    bool byAd;
    std::vector<std::string> positions;
};

class PlayOnTest : public LoseChainTest, public testing::WithParamInterface<PlayOn>
{};

TEST_P(PlayOnTest, ReturnsToTheLevelAndTheNextLossStartsFromTheFirstPopup)
{
    const PlayOn& way = GetParam();
    options.profile = Platform::Profile::Editor; // which grants a reward without showing the ad
    StartInLevel();
    game().remoteConfigGameData.reviveConfig = {true, kAdSeconds};
    // Enough for exactly two revives. Two rounds paid with coins end at 0, while two rounds paid
    // with ads leave the full sum.
    playerData().SetGold(2 * Price());

    // The second round shows that the first popup comes up again, even when the round before ended
    // at the second one.
    for (int round = 0; round < 2; ++round)
    {
        Lose(way.reason);
        EXPECT_THAT(Sight::Screens(), UnorderedElementsAre("ScreenLevelLose", "GroupLoseReason"));
        EXPECT_TRUE(Sight::IsShown(way.reason == LoseReason::Boom ? "groupLoseReasonBoom" : "groupLoseReasonTimeUp"));
        const float before = SecondsLeft();
        if (way.atSecondPopup)
            Tap("GroupLoseReason/btnClose");
        // The coin button has the same name in both popups, which is why the popup's name is put
        // in front. The ad button is named differently in each.
        const std::string button = !way.byAd ? "btnPlayOn" : way.atSecondPopup ? "btnAds" : "btnWatchAds";
        Press((way.atSecondPopup ? "GroupLoseReasonConfirm/" : "GroupLoseReason/") + button);

        const int bought = way.byAd ? kAdSeconds : config().gamePlayConfig->reviveTimeForTimer;
        // Only a level lost on time gains seconds: 17 for an ad, the configured amount for coins.
        // After a bomb the clock goes on from where it stood.
        EXPECT_NEAR(SecondsLeft() - before, way.reason == LoseReason::TimeUp ? bought : 0, 0.2f);
        Wait(1.f);
        EXPECT_TRUE(IsPlaying());
        EXPECT_EQ(gamePlay().GameState().get(), &ui().ScreenInGame());
    }
    EXPECT_EQ(playerData().Gold(), way.byAd ? 2 * Price() : 0);
    // Playing on costs no life in any of the eight ways.
    EXPECT_EQ(Lives(), 5);
    // Other positions may be reported too, so the list is only a minimum.
    EXPECT_THAT(reported, IsSupersetOf(way.positions));
}

using enum LoseReason;
INSTANTIATE_TEST_SUITE_P(
    EachWay, PlayOnTest,
    testing::Values(PlayOn{TimeUp, false, false, {"losescreen_play_on", "losescreen_play_on_no_time"}},
                    PlayOn{TimeUp, true, false, {"losescreen_close_1st", "losescreen_play_on_no_time"}},
                    PlayOn{TimeUp, false, true, {"losescreen_play_on_ads_timeUp_1st", "reward_play_on_no_time_1st"}},
                    PlayOn{TimeUp, true, true, {"losescreen_play_on_ads_timeUp_2nd", "reward_play_on_no_time_2nd"}},
                    PlayOn{Boom, false, false, {"losescreen_play_on", "losescreen_play_on_bomb"}},
                    PlayOn{Boom, true, false, {"losescreen_close_1st", "losescreen_play_on_bomb"}},
                    PlayOn{Boom, false, true, {"losescreen_play_on_ads_bomb_1st", "reward_play_on_bomb_1st"}},
                    PlayOn{Boom, true, true, {"losescreen_play_on_ads_bomb_2nd", "reward_play_on_bomb_2nd"}}));

// The hole's level, bar and arrow belong to the field's view: no result screen lets them read through.
TEST_F(LoseChainTest, TheHolesLabelsShowOnlyWhileTheLevelIsPlayed)
{
    StartInLevel();
    // Pays for both losses in the loop, which each end with a bought revive.
    playerData().SetGold(2 * Price());
    for (const LoseReason reason : {TimeUp, Boom})
    {
        EXPECT_THAT(Sight::Texts("playerHole"), ElementsAre("Lv.1"));
        Lose(reason);
        EXPECT_FALSE(Sight::IsShown("playerHole")) << static_cast<int>(reason);
        Press("GroupLoseReason/btnPlayOn");
        Settle();
    }
    EXPECT_TRUE(Sight::IsShown("playerHole/xpBar"));

    // A win hides the labels as well, and the search over all texts makes sure that they are not
    // drawn anywhere else.
    gamePlay().SetFinishPlay();
    Until("ScreenLevelWin");
    EXPECT_FALSE(Sight::IsShown("playerHole"));
    EXPECT_THAT(Sight::Texts(), Not(Contains("Lv.1")));
}

TEST_F(LoseChainTest, TooFewCoinsBuyNothing)
{
    StartInLevel();
    // One coin short is the closest case that must still be refused, with the popup left open and
    // the coins untouched.
    playerData().SetGold(Price() - 1);
    Lose(TimeUp);
    Tap("btnPlayOn");
    Settle();
    EXPECT_TRUE(Sight::IsShown("notEnoughGoldWarning"));
    EXPECT_TRUE(Sight::IsShown("GroupLoseReason"));
    EXPECT_EQ(playerData().Gold(), Price() - 1);
}

TEST_F(LoseChainTest, AHelperOfferOpenedDuringTheBlastIsGoneAfterARevive)
{
    StartInLevel(7);
    playerData().SetGold(Price());
    // With no magnet left, a tap on the helper opens the offer instead of using one. UpdateUI
    // makes the button show the new count.
    playerData().helperData->SetHelperValue(HelperId::Magnet, 0);
    ui().ScreenInGame().UpdateUI();
    // Collecting the bomb loses the level, but the popup takes a moment to come. The helper is
    // tapped in that gap.
    EventDispatcher::RaiseEvent(EventList::GamePlay::COLLECT_ITEM, CollectItemData{std::string(BombItem::kId)});
    Tap("magnetHelper");
    Until("PopupHelper");
    Press("GroupLoseReason/btnPlayOn");
    Settle();
    EXPECT_TRUE(IsPlaying());
}

TEST_F(LoseChainTest, TheRemoteValuesDecideTheAdButtonAndTheStripsPlace)
{
    StartInLevel();
    playerData().SetGold(Price());
    // The flag concerns bombs alone: after a time-up the ad button still shows "+17s", and after a
    // bomb it is gone. The shop strip changes its height to match.
    game().remoteConfigGameData.reviveConfig = {false, kAdSeconds};
    const ScreenLevelLose& screen = ui().ScreenLevelLose();

    Lose(TimeUp);
    EXPECT_THAT(Sight::Texts("btnWatchAds"), ElementsAre("+17s"));
    EXPECT_EQ(screen.iapShopScroll->anchoredPosition().y, screen.shopYWithAds);
    Tap("btnPlayOn");
    Lose(Boom);
    EXPECT_FALSE(Sight::IsShown("btnWatchAds"));
    EXPECT_EQ(screen.iapShopScroll->anchoredPosition().y, screen.shopYNoAds);
}

TEST_F(LoseChainTest, GivingUpCostsALifeAndLeadsToARetryOrHome)
{
    StartInLevel();
    Lose(TimeUp);
    GiveUp();
    EXPECT_EQ(Lives(), 4);
    // The strip is switched off on giving up, so the next loss has to switch it on again, as
    // checked after the retry.
    EXPECT_FALSE(ui().ScreenLevelLose().iapShopScroll->object().activeSelf());
    Tap("btnRetry");
    Settle();
    EXPECT_TRUE(IsPlaying());

    Lose(Boom);
    EXPECT_TRUE(ui().ScreenLevelLose().iapShopScroll->object().activeSelf());
    GiveUp();
    Tap("GroupLevelFailed/btnClose");
    EXPECT_THAT(Sight::Screens(), ElementsAre("ScreenHome"));
    EXPECT_THAT(reported, IsSupersetOf({"losescreen_close_2nd", "losescreen_retry"}));

    // Both lives must have been saved by now: five less two give-ups is still three after a new
    // start.
    Kill();
    Start();
    EXPECT_EQ(Lives(), 3);
    EXPECT_TRUE(playerData().isAutoShowFirstTime);
}

TEST_F(LoseChainTest, AGiveUpIsChargedOnceWhateverFollowsAtOnce)
{
    StartInLevel();
    Lose(TimeUp);
    Tap("GroupLoseReason/btnClose");
    Until("GroupLoseReasonConfirm");
    // The popup must have come to rest before its button is measured, or the stored point would
    // miss it.
    Settle();
    const Vec2 close = *Sight::PressPoint(*Sight::FindControl("GroupLoseReasonConfirm/btnClose"));
    TapAt(close);
    // The point was taken beforehand because the first tap may already have removed the button.
    // The restart follows at once, so the one life must be both charged and saved by then.
    TapAt(close);
    Restart();
    Until("ScreenInGame");
    EXPECT_EQ(Lives(), 4);
}

TEST_F(LoseChainTest, OnlyTheFirstWayOutIsTaken)
{
    StartInLevel();
    Lose(TimeUp);
    GiveUp();
    GroupLevelFailed& failed = *ui().ScreenLevelLose().groupLevelFailed;
    // Both handlers run in the same frame. The level being played afterwards shows that the retry
    // held and the close was ignored.
    failed.OnRetry();
    failed.OnClose();
    Settle();
    EXPECT_TRUE(IsPlaying());
}

TEST_F(LoseChainTest, SecondTapsDoNothingWhileAnInterstitialIsPending)
{
    StartInLevel(7);
    // Drops the delay between interstitials, so that one is due in each round.
    game().timeDelayFullAds = 0.f;
    const GroupLevelFailed& failed = *ui().ScreenLevelLose().groupLevelFailed;
    for (const bool retries : {true, false})
    {
        WaitUntil([] { return services().IsCanShowFullAds(); }, "an interstitial");
        Lose(TimeUp);
        GiveUp();
        // Not by the finger, whose taps are frames apart: these all come before the ad covers the buttons.
        (retries ? failed.btnRetry : failed.btnClose)->onClick();
        ASSERT_FALSE(Sight::IsShown("InterstitialAd"));
        failed.btnRetry->onClick();
        failed.btnClose->onClick();
        Until("InterstitialAd");
        // The result stays up under the ad for as long as it runs. Only its end leads on to the
        // level or the home screen.
        Wait(1.f);
        EXPECT_TRUE(Sight::IsShown("GroupLevelFailed"));

        SitOutAd(*this);
        Settle();
        EXPECT_THAT(Sight::Screens(), ElementsAre(retries ? "ScreenInGame" : "ScreenHome"));
    }
    // The start of the test and the single retry make two. A repeated click that got through would
    // make more.
    EXPECT_EQ(services().GetEventCount("play_level_7"), 2);
}

TEST_F(LoseChainTest, ARetryWithoutLivesOffersARefillUnlessLifeIsInfinite)
{
    StartInLevel();
    playerData().SetLivesToPlay(0);
    // Puts the next free life out of reach, so the count stays at zero for the whole test.
    playerData().nextClaimedFreeLifeTime = std::numeric_limits<std::int64_t>::max();
    playerData().AddInfiniteLifeTime(5);
    Lose(TimeUp);
    GiveUp();
    Tap("btnRetry");
    Settle();
    EXPECT_TRUE(IsPlaying());

    // Moves past the 5 granted above. The same tap on retry now leads home with a refill offer,
    // where before it started the level.
    MoveClock(6);
    Lose(TimeUp);
    GiveUp();
    Tap("btnRetry");
    EXPECT_THAT(Sight::Screens(), UnorderedElementsAre("ScreenHome", "PopUpRefillLives"));
}

using PauseTest = ScreensTest;

TEST_F(PauseTest, NoWayOutLeavesTheLevelPaused)
{
    StartInLevel();
    Drag({20, 0}, 0.1f);
    for (const char* wayOut : {"PopupPauseGame/btnResume", "PopupPauseGame/btnClose"})
    {
        Press("btnPause");
        const float paused = SecondsLeft();
        Wait(2.f);
        // Compared exactly, as the clock must not lose even a fraction while the popup is open.
        EXPECT_EQ(SecondsLeft(), paused);
        Tap(wayOut);
        Settle();
        EXPECT_TRUE(IsPlaying()) << wayOut;
        EXPECT_LT(SecondsLeft(), paused) << wayOut;
    }

    Press("btnPause");
    Press("btnQuit");
    Settle();
    EXPECT_THAT(Sight::Screens(), ElementsAre("ScreenHome"));
    // Quitting from the pause costs a life, unlike resuming or closing the popup.
    EXPECT_EQ(Lives(), 4);
    EXPECT_THAT(reported, Contains("quitpopup_quit"));
    // The next level must not inherit the pause, and its own pause button has to work again.
    Press("btnPlay");
    Settle();
    EXPECT_TRUE(IsPlaying());
    Press("btnPause");
    EXPECT_TRUE(Sight::IsShown("PopupPauseGame"));
}

} // namespace

} // namespace Vexlo

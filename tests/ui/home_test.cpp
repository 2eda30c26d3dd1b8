/*
 * Plays through the home screen as a user would: tabs, lives, refills, the rating popup, settings
 * and the layout in several window shapes. Tests tap controls by name and read back what Sight
 * finds on screen, together with the player's data. Time is driven in two ways: Wait lets frames
 * run for some seconds, while MoveClock and the argument of Restart skip minutes, and the
 * countdowns depend on both. Settings such as prices, rating levels and switches are changed on
 * the live objects before the screen that uses them is shown.
 */
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/player/game_play_data.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/level/level_controller.h"
#include "platform/desktop.h"
#include "support/fixtures/screens_test.h"
#include "ui/home/home_config.h"
#include "ui/home/screen_home.h"
#include "ui/rating/popup_rating.h"
#include "ui/rating/rating_config.h"
#include "ui/settings/pop_up_home_settings.h"

namespace Vexlo
{

namespace
{

using testing::Contains;
using testing::ElementsAre;

class HomeTest : public ScreensTest
{
protected:
    static void SpendLives(int count)
    {
        // Lives go one at a time through the game's own method and not by setting a number, so the
        // countdown to the next life is started as in play.
        for (int i = 0; i < count; ++i)
            gamePlayData()->DecreaseLivesToPlay();
    }

    // The number on the heart, then the countdown.
    static std::string LivesBar() { return fmt::format("{}", fmt::join(Sight::Texts("ScreenHome/btnBar"), " ")); }
};

TEST_F(HomeTest, TheTabsSwitchAndTheShopIsMarkedWhileCoinsWait)
{
    StartAtHome();
    Tap("btnShopOff");
    EXPECT_TRUE(Sight::IsShown("imgShopOn"));
    EXPECT_FALSE(Sight::IsShown("tabHome"));
    EXPECT_THAT(reported, Contains("homescreen_shop"));
    // The currency button belongs to the home tab, which is hidden while the shop is open, so the
    // test has to go back first.
    Tap("btnHomeOff");
    Tap("tabHome/btnCurrency");
    EXPECT_EQ(ui().ScreenHome().currentTab, ScreenHomeTab::TabIAPShop);
    // Showing the screen again returns to the home tab, even though the shop was the last one
    // open.
    ui().ScreenHome().Show();
    EXPECT_TRUE(Sight::IsShown("tabHome"));

    EventDispatcher::RaiseEvent(EventList::RewardCoin::ON_DAY_RESET);
    EXPECT_TRUE(Sight::IsShown("shopNotification"));
    EventDispatcher::RaiseEvent(EventList::RewardCoin::ON_REWARD_CLAIMED);
    EXPECT_FALSE(Sight::IsShown("shopNotification"));
}

TEST_F(HomeTest, TheHomeTuningIsLoadedWithTheRest)
{
    StartAtHome();
    // The dereference itself is the check: it must not throw.
    EXPECT_NO_THROW(*config().homeConfig);
}

TEST_F(HomeTest, AnyRecordReachesTheCentralObjects)
{
    StartAtHome();
    const PlayerSecret& record = playerData();
    // Addresses are compared, not values, so a helper that returned a copy would fail.
    EXPECT_EQ(&IDataExt::Services(record), &services());
    EXPECT_EQ(&IDataExt::Game(record), &game());
    EXPECT_EQ(&IDataExt::GamePlay(record), &gamePlay());
    EXPECT_EQ(&IDataExt::PlayerData(record), &record);
    EXPECT_EQ(&IDataExt::UI(record), &ui());
    EXPECT_EQ(&IDataExt::Config(record), &config());
}

TEST_F(HomeTest, WithNoLivesPlayOffersARefillForExactlyItsPrice)
{
    StartAtHome();
    SpendLives(5);
    // The refill costs 900, so this is just enough and leaves 0. Further down, 899 is one short
    // and must change neither lives nor gold.
    playerData().SetGold(900);
    Tap("btnPlay");
    Press("btnRefillLives");
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(playerData().Gold(), 0);
    EXPECT_TRUE(Sight::IsShown("imgDisabledBtnRefill"));
    Wait(1.f);
    EXPECT_THAT(Sight::Screens(), ElementsAre("ScreenHome"));
    EXPECT_EQ(LivesBar(), "5 Full");
    // With full lives the bar still shows its text but is no longer a control that can be tapped.
    EXPECT_FALSE(Sight::FindControl("btnBar"));

    SpendLives(1);
    playerData().SetGold(899);
    Tap("btnBar");
    Press("btnRefillLives");
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(playerData().Gold(), 899);
}

TEST_F(HomeTest, AnAdAddsLivesBeyondFive)
{
    options.profile = Platform::Profile::Editor; // which grants a reward without showing the ad
    StartAtHome();
    SpendLives(1);
    // The map is ordered by key, so the round with 2 lives comes last and its popup is the one
    // tapped after the loop.
    for (const auto& [lives, caption] : std::map<int, std::string>{{0, ""}, {1, "FREE LIFE +1"}, {2, "FREE LIVES +2"}})
    {
        game().remoteConfigGameData.lifeFromReward = lives;
        // Goes back to the plain home screen, so the popup is opened anew and picks up the changed
        // reward.
        ui().ShowScreen(ui().ScreenHome());
        Press("btnBar");
        Settle();
        EXPECT_EQ(fmt::format("{}", fmt::join(Sight::Texts("btnWatchAds"), "")), caption);
    }
    Tap("btnWatchAds");
    Wait(1.f);
    // One of five lives was spent and the ad gives two: 4 + 2 = 6, one above what a refill
    // reaches.
    EXPECT_EQ(LivesBar(), "6 Full");
    EXPECT_THAT(reported, Contains("reward_add_life"));
}

TEST_F(HomeTest, LivesComeBackOnScreenAndAcrossARestart)
{
    StartAtHome();
    playerData().level = 4;
    SpendLives(5);
    Wait(1.5f);
    // A life takes 30 minutes. After 1.5 seconds 29:58.5 remain, and the fraction is cut off.
    EXPECT_EQ(LivesBar(), "0 29:58");
    MoveClock(30);
    Wait(0.7f);
    // The countdown starts again when the life is given, so just the last 0.7 seconds have been
    // taken from it.
    EXPECT_EQ(LivesBar(), "1 29:59");

    Restart(70);
    Until("ScreenHome");
    Frame();
    // Of the 70 minutes away, 60 give two more lives and 10 count towards the next, which leaves
    // just under 20. The last digit is left open because starting up takes a varying time.
    EXPECT_THAT(LivesBar(), testing::StartsWith("3 19:5"));
}

TEST_F(HomeTest, InfiniteLifeCountsDownAndGivesWayToTheLives)
{
    StartAtHome();
    SpendLives(2);
    playerData().AddInfiniteLifeTime(120);
    // The bar shows minutes and seconds without hours, so 120 minutes read 120:00.
    EXPECT_EQ(LivesBar(), "120:00");
    Settle();
    EXPECT_EQ(LivesBar(), "119:59");
    EXPECT_TRUE(Sight::IsShown("imgInfinity"));
    EXPECT_FALSE(Sight::FindControl("btnBar"));

    // Filled while the infinite life still runs, so that the bar has a plain "Full" to fall back
    // to afterwards.
    playerData().SetLivesToPlay(5);
    MoveClock(120);
    Wait(1.f);
    EXPECT_EQ(LivesBar(), "5 Full");
    EXPECT_FALSE(Sight::IsShown("imgInfinity"));
}

TEST_F(HomeTest, ARatingIsAskedForOnceAtEachDueLevelUntilItIsGiven)
{
    StartAtHome();
    playerData().hasRated = false;
    config().ratingConfig->ratingLevel = 3;
    config().ratingConfig->ratingInterval = 5;
    std::vector<int> asked;
    ui().PopupRating().onShow.Add(&ui(), [&] { asked.push_back(playerData().level); });

    // With a first level of 3 and an interval of 5, the due levels are 3, 8 and 13. The second 3
    // shows that a level asks once, 4 and 7 are not due, and 13 stays quiet because the rating was
    // given at 8.
    for (const int level : {2, 3, 3, 4, 7, 8, 13})
    {
        playerData().level = level;
        ui().ShowScreen(ui().ScreenHome());
        // Whatever else the home screen queues is closed on the way.
        for (Settle(); Sight::Screens().size() > 1; Settle())
        {
            if (!Sight::IsShown("PopupRating"))
                Tap("btnClose");
            else
                Tap(level == 8 ? "btnRate" : "btnNoThanks");
            // Tapping a rating button may bring up a review window. It is given a second to
            // appear, since otherwise it would cover the next round.
            if (TryWaitUntil([] { return Sight::IsShown("btnCloseReview"); }, 1.f))
                Press("btnCloseReview");
        }
    }
    EXPECT_THAT(asked, ElementsAre(3, 8));
    EXPECT_TRUE(playerData().hasRated);
}

TEST_F(HomeTest, ASwitchIsSavedAtOnceAndShownNextTime)
{
    StartAtHome();
    playerData().level = 4;
    Tap("btnSetting");
    Press("btnSounds/toggle");
    Frame();
    // The game is ended one frame after the tap, so the switch must already have been saved by
    // then.
    Kill();

    Start();
    Press("btnSetting");
    Settle();
    EXPECT_FALSE(playerData().soundOn);
    EXPECT_TRUE(playerData().vibrationOn);
    EXPECT_THAT(Sight::Texts("btnSounds"), ElementsAre("Sound", "OFF"));
    EXPECT_THAT(Sight::Texts("btnVibration"), ElementsAre("Vibration", "ON"));
}

TEST_F(HomeTest, SettingsShowOnlyTheSwitchesThatTheGameHas)
{
    StartAtHome();
    // This one flag hides both the music and the sound switch.
    game().enableSound = false;
    for (const bool hasVibration : {true, false})
    {
        game().enableVibration = hasVibration;
        Press("btnSetting");
        EXPECT_FALSE(Sight::IsShown("btnMusics"));
        EXPECT_FALSE(Sight::IsShown("btnSounds"));
        EXPECT_EQ(Sight::IsShown("btnVibration"), hasVibration);
        // The panel shrinks with its content: without the vibration switch it is 404 units
        // shorter.
        EXPECT_EQ(ui().PopUpHomeSettings().baseHolder->size().y, hasVibration ? 1271 : 867);
        Press("btnClose");
    }
}

TEST_F(HomeTest, ThePolicyButtonIsAlwaysThereAndOpensOnlyAnAddress)
{
    StartAtHome();
    std::vector<std::string> opened;
    // Replaces the desktop's launcher, so that no browser opens. The last part of the command is
    // the address, and returning true reports success.
    Platform::Desktop::SetLauncher([&](const auto& command) {
        opened.push_back(command.back());
        return true;
    });
    Press("btnSetting");
    for (const char* address : {"", " \t ", "https://example.com/privacy"})
    {
        services().config.privacyPolicy = address;
        // The button can be pressed in all three rounds, but the two blank addresses must not
        // reach the launcher.
        Press("btnPolicy");
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/privacy"));
}

TEST_F(HomeTest, TheTabsShareTheBarAndTheShopScrollsClearOfTheRaisedTab)
{
    StartAtHome();
    Tap("btnShopOff");
    const auto rectOf = [](std::string_view name) {
        return Sight::Find(name).at(0)->Require<RectTransform>().screenRect();
    };
    for (const Vec2Int& size : {Vec2Int{450, 1000}, Vec2Int{540, 960}, Vec2Int{768, 1024}})
    {
        Screen::SetSize(size);
        Frame();
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        const Rect bar = rectOf("botTabBar");
        // The two tabs split the bar in half, so their centres lie at a quarter and three quarters
        // of its width. In a bar of 400 pixels that is 100 and 300 from its left edge.
        EXPECT_NEAR(rectOf("imgShopOn").center().x, bar.min.x + bar.width() / 4, 1.f) << shape;
        EXPECT_NEAR(rectOf("btnHomeOff").center().x, bar.min.x + bar.width() * 3 / 4, 1.f) << shape;

        const Rect list = rectOf("shopScroll");
        for (const RectTransform* raised : Sight::Find("imgShopOn").at(0)->GetAllInChildren<RectTransform>())
            EXPECT_LT(list.Intersection(raised->screenRect()).height(), 1.f) << raised->object().name() << " " << shape;
        // Scrolled to the end, the last shelf stands whole in the list.
        Sight::Find("shopScroll").at(0)->Require<ScrollView>().SetNormalizedPosition(0.f);
        Frame();
        const Rect last = rectOf("coinGrid");
        // The overlap equals the shelf itself only if no part of it is cut off by the list.
        EXPECT_EQ(list.Intersection(last), last) << shape;
    }
}

TEST_F(HomeTest, TheIslandStaysClearOfTheButtonsAndLargeWhenTheWindowChangesShape)
{
    // Far enough on for every feature button, and for a wide island.
    StartInLevel(16);
    ui().ShowScreen(ui().ScreenHome());
    Wait(1.5f); // for the glide from the play camera
    const Bounds island = gamePlay().GetLevelController().groundBounds();
    const std::vector<std::string> around = {"btnSetting",     "btnCurrency",         "btnBar",
                                             "btnDailyReward", "piggyBankHomeButton", "btnStarterPackGift",
                                             "btnRemoveAds",   "levelPlate",          "btnPlay"};
    // The tallest phone, the home's own, a tablet, and one of many pixels.
    for (const Vec2Int& size : {Vec2Int{450, 1050}, Vec2Int{540, 960}, Vec2Int{810, 1080}, Vec2Int{1440, 2560}})
    {
        Screen::SetSize(size);
        Frame();
        // Starts inside out, with the minimum above the maximum, so the first point sets both
        // ends.
        Rect seen{Vec2{1e6f}, Vec2{-1e6f}};
        for (int corner = 0; corner < 8; ++corner)
        {
            // The three bits of corner choose between min and max for x, y and z. Corner 5, for
            // example, takes the maximum of x and z and the minimum of y, and 0 to 7 cover the
            // whole box.
            const Vec3 point = glm::mix(island.min, island.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
            const Vec2 pixel = gamePlay().mainCamera->WorldToScreenPoint(point);
            seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
        }
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        // A button that is not on screen gives an empty list and is passed over, so this loop does
        // not prove that the buttons are there.
        for (const std::string& name : around)
            for (const SceneObject* shown : Sight::Find("tabHome/" + name))
                EXPECT_FALSE(seen.Overlaps(shown->Get<RectTransform>()->screenRect())) << name << " " << shape;
        const Vec2 share = (seen.max - seen.min) / Vec2(size);
        // The island has to fill at least one direction well: more than 0.75 * 0.8 = 60% of the
        // width or 0.75 * 0.4 = 30% of the height. At 540x960 that is 324 pixels across or 288 up.
        EXPECT_GT(std::max(share.x / 0.8f, share.y / 0.4f), 0.75f) << shape;
    }
}

} // namespace

} // namespace Vexlo

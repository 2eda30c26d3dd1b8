#include "core/config/game.h"
#include "core/services/service_data.h"
#include "core/services/services_controller.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "platform/device.h"
#include "platform/run_state.h"
#include "platform/sdk/mediation_stand_in.h"
#include "support/fixtures/screens_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/interruptions.h"

namespace Vexlo
{
namespace
{

using namespace testing;
using Outcome = Platform::StandInBehaviour::Outcome;

class AdsJourney : public ScreensTest
{
protected:
    static Platform::MediationStandIn& Sdk() { return Platform::RunState<Platform::MediationStandIn>(); }

    void StartWithAds(int level)
    {
        StartInLevel(level);
        AwaitAds();
    }

    void AwaitAds()
    {
        WaitUntil([] { return services().IsRewardLoaded() && services().IsCanShowFullAds(); }, "ads to load");
    }

    // Wins the level and goes on. Tells whether an interstitial came, and closes it.
    bool WinMeetsAnAd(int level)
    {
        StartLevel(*this, level);
        Cheat("Set LEVEL_WIN");
        Press("ScreenLevelWin/btnNext");
        // No ad within three seconds is an answer here and not a failure. The answer has to be
        // kept before SitOutAd, which leaves no ad on the screen to look for.
        const bool isShown = TryWaitUntil([] { return Sight::IsShown("InterstitialAd"); }, 3.f);
        SitOutAd(*this);
        // This wait also proves that the player gets on, with or without an ad.
        WaitUntil([] { return !Sight::IsShown("ScreenLevelWin"); }, "the way on");
        return isShown;
    }

    void WatchReviveAd()
    {
        Lose(LoseReason::TimeUp);
        Tap("GroupLoseReason/btnWatchAds");
        SitOutAd(*this);
    }

    // Waits under the ad that is up, which must have the finger to itself.
    void ExpectTheGameStandsStill(std::string_view ad)
    {
        Until(ad);
        // The clock is read only once the ad is up, as it may run until then. The drag, the pause
        // and resume and the 20 seconds are each a chance for the game to move on, and the exact
        // comparison allows not even one frame of it.
        const float before = SecondsLeft();
        Drag({80, 80}, 1.f);
        Pause();
        Resume();
        Wait(20.f);
        EXPECT_EQ(SecondsLeft(), before);
        EXPECT_THAT(Sight::Controls(), ElementsAre(Sight::FindControl("btnCloseAd")));
        EXPECT_FALSE(Sight::JoystickPoint());
    }
};

TEST_F(AdsJourney, InterstitialsBeginAfterLevelSixAndKeepTheirInterval)
{
    StartWithAds(2);
    EXPECT_FALSE(WinMeetsAnAd(5));
    StartLevel(*this, 6);
    // Losing and retrying at level 6 must bring no ad either; it takes the win to pass the limit.
    Lose(LoseReason::TimeUp);
    GiveUp();
    Tap("btnRetry");
    EXPECT_FALSE(Sdk().fullScreenAd());

    EXPECT_TRUE(WinMeetsAnAd(6)) << "the win has made it level 7";
    // The interval counts from the ad just closed. The next win comes 30 seconds short of it and
    // has to be over within those 30 seconds, or it would meet an ad. The second wait of 30
    // seconds then completes the interval.
    Wait(game().timeDelayFullAds - 30.f);
    EXPECT_FALSE(WinMeetsAnAd(7));
    Wait(30.f);
    EXPECT_TRUE(WinMeetsAnAd(7));
    EXPECT_EQ(services().GetEventCount("show_full_ad"), 2);
}

TEST_F(AdsJourney, ARewardedAdRestartsTheInterval)
{
    StartWithAds(7);
    WatchReviveAd();
    EXPECT_FALSE(WinMeetsAnAd(7));
    // This waits a whole interval on top of the time that the win took, so it is surely over,
    // counted from the revive ad.
    Wait(game().timeDelayFullAds);
    EXPECT_TRUE(WinMeetsAnAd(7));
}

TEST_F(AdsJourney, AnInterstitialThatFailsHoldsNobodyUp)
{
    StartWithAds(7);
    Sdk().display.outcome = Outcome::Fail;
    EXPECT_FALSE(WinMeetsAnAd(7));
    Sdk().display.outcome = Outcome::Succeed;
    // The next case must fail for want of a network and not for want of a loaded ad.
    AwaitAds();
    Platform::Device::SetOnline(false);
    EXPECT_FALSE(WinMeetsAnAd(7));
    Platform::Device::SetOnline(true);
    // There has been no wait for the interval, so this ad also shows that neither the failed
    // attempt nor the offline one started it anew.
    EXPECT_TRUE(WinMeetsAnAd(7));
}

TEST_F(AdsJourney, ARewardIsGrantedOnceAndOnlyForAWholeAd)
{
    StartWithAds(2);
    Lose(LoseReason::TimeUp);
    // Seven seconds leave room for a reward that comes late. The offer must still be on the screen
    // and the clock still run out, which together mean that no revive took place.
    const auto expectNothing = [&](const char* when) {
        Wait(7.f);
        EXPECT_TRUE(Sight::IsShown("GroupLoseReason/btnWatchAds")) << when;
        EXPECT_LT(SecondsLeft(), 1.f) << when;
    };

    Tap("btnWatchAds");
    // Half a second short of the full length, so this counts as closed early.
    Wait(Platform::MediationStandIn::kRewardSeconds - 0.5f);
    Tap("btnCloseAd");
    expectNothing("closed early");

    Sdk().display.outcome = Outcome::Fail;
    Tap("btnWatchAds");
    expectNothing("failed");
    Sdk().display.outcome = Outcome::Succeed;

    Cheat("Applovin MAX Mediation Debugger");
    Press("btnToggleOffline");
    Press("btnCloseDebugger");
    Press("btnWatchAds");
    EXPECT_THAT(Sight::Texts(), Contains("The ads is not ready"));
    expectNothing("offline");
    Platform::Device::SetOnline(true);

    Tap("btnWatchAds");
    ExpectTheGameStandsStill("RewardedAd");
    Tap("btnCloseAd");
    Settle();
    EXPECT_TRUE(IsPlaying());
    // The clock runs again as soon as the level goes on, hence the second of tolerance.
    EXPECT_NEAR(SecondsLeft(), game().remoteConfigGameData.reviveConfig.timeTimeUpRevive, 1.f);
    // Of the four tries only the last is counted: the event stands for an ad watched to its end,
    // not for one that was opened.
    EXPECT_EQ(services().GetEventCount("show_reward_ad"), 1);
}

TEST_F(AdsJourney, AWatchedAdPaysOnceWhateverWentBeforeAndSurvivesAKill)
{
    StartAtHome();
    AwaitAds();
    playerData().SetLivesToPlay(0);
    // With no lives left, Play leads to the offer of an ad. The next free life is put an hour off
    // so that it cannot add to the count while the test runs.
    playerData().nextClaimedFreeLifeTime = options.now.AddHours(1).ticks();
    Press("btnPlay");
    Settle();

    // An ad that is closed early leaves its caller waiting.
    Tap("btnWatchAds");
    Press("btnCloseAd");
    AwaitAds();
    Press("btnWatchAds");
    Until("RewardedAd");
    // Losing the network and leaving the game in the middle of the ad must not cost the reward.
    Platform::Device::SetOnline(false);
    Pause();
    Resume();
    SitOutAd(*this);
    // The ad has been sat out already, so this is a second close, which must not pay again.
    Sdk().CloseFullScreenAd();
    Settle();
    const int reward = game().remoteConfigGameData.lifeFromReward;
    EXPECT_EQ(Lives(), reward);

    Kill();
    Start();
    EXPECT_EQ(Lives(), reward);
}

TEST_F(AdsJourney, QuittingALevelLeavesItStillUnderTheAd)
{
    StartWithAds(7);
    const float full = SecondsLeft();
    Drag({0, 40}, 1.5f);
    // Without this check, a clock that had never started would pass for one that stands still
    // under the ad.
    ASSERT_LT(SecondsLeft(), full);
    Tap("btnPause");
    Press("btnQuit");
    ExpectTheGameStandsStill("InterstitialAd");
    Tap("btnCloseAd");
    Until("ScreenHome");
    EXPECT_EQ(Lives(), 4);
    EXPECT_FALSE(Sight::IsShown("BannerAd"));
}

TEST_F(AdsJourney, AnAdForAHelperLeavesTheLevelStill)
{
    StartWithAds(2);
    // An empty stock with the tutorial done makes the helper's button open the offer instead of
    // teaching or running the helper. The single one in stock at the end can then only have come
    // from the ad.
    playerData().helperData->SetHelperValue(HelperId::Magnet, 0);
    playerData().helperData->SetCompleteTutorial(HelperId::Magnet);
    StartLevel(*this, 7);
    Wait(2.f);
    Drag({0, 40}, 1.f);
    Press("magnetHelper");
    Press("btnAdsRA");
    ExpectTheGameStandsStill("RewardedAd");
    Tap("btnCloseAd");
    Settle();
    EXPECT_EQ(playerData().helperData->GetPool(HelperId::Magnet), 1);
    EXPECT_TRUE(IsPlaying());
}

class BannerJourney : public AdsJourney, public WithParamInterface<Vec2Int>
{
protected:
    void ExpectNoControlUnderTheBanner(const char* where)
    {
        Wait(1.f);
        // The rectangle is copied while the banner is up, since it has to outlast the banner for
        // the comparison below.
        const Rect banner = Sight::Find("BannerAd").at(0)->Require<RectTransform>().screenRect();
        EXPECT_NEAR(banner.size().x, options.size.x, 1.f);
        EXPECT_NEAR(banner.size().y, services().Ads().GetBannerHeight(), 1.f);

        // With the banner gone, even a control that it covered whole is found.
        Sdk().HideBanner({});
        Frame();
        // A screen without any control would pass the loop below unchecked.
        EXPECT_THAT(Sight::Controls(), Not(IsEmpty())) << where;
        for (const Selectable* control : Sight::Controls())
            EXPECT_FALSE(control->rectTransform().screenRect().Overlaps(banner))
                << where << ": " << Sight::NameOf(*control);
        // The next screen's check looks for the banner again.
        Sdk().ShowBanner({});
    }
};

TEST_P(BannerJourney, CoversNoControl)
{
    // The size has to be set before the game starts.
    options.size = GetParam();
    StartWithAds(2);
    StartLevel(*this, 7);
    ExpectNoControlUnderTheBanner("playing");
    Tap("btnPause");
    ExpectNoControlUnderTheBanner("paused");
    Tap("btnResume");
    Lose(LoseReason::TimeUp);
    ExpectNoControlUnderTheBanner("time up");
    Tap("GroupLoseReason/btnClose");
    ExpectNoControlUnderTheBanner("giving up");
    Tap("GroupLoseReasonConfirm/btnClose");
    ExpectNoControlUnderTheBanner("failed");

    // Late enough for the boosters and the piggy bank.
    playerData().helperData->SetHelperValue(HelperId::Magnet, 0);
    playerData().helperData->SetCompleteTutorial(HelperId::Magnet);
    StartLevel(*this, 21);
    Drag({0, 40}, 0.2f);
    Press("magnetHelper");
    ExpectNoControlUnderTheBanner("buying a helper");
    Tap("PopupHelper/btnClose");
    Settle();
    Lose(LoseReason::Boom);
    ExpectNoControlUnderTheBanner("bombed");
    GiveUp();
    ExpectNoControlUnderTheBanner("failed, with boosters");

    StartLevel(*this, 21);
    Cheat("Add Gold Piggy", {"9600"});
    Cheat("Set LEVEL_WIN");
    Until("ScreenLevelWin/btnNext");
    ExpectNoControlUnderTheBanner("won");
    Tap("piggyBankButton");
    ExpectNoControlUnderTheBanner("at the piggy bank");
}

INSTANTIATE_TEST_SUITE_P(EachWindow, BannerJourney, Values(Vec2Int(540, 960), Vec2Int(450, 1000), Vec2Int(768, 1024)));

} // namespace
} // namespace Vexlo

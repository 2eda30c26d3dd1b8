/*
 * Checks the rules the services hub puts around advertising: intervals, rewards, counting and the
 * purchase that ends ads. A scripted back end takes the place of the real one and holds on to the
 * result callback of a full-screen ad until the test calls End. Tests ask for an ad, choose its
 * outcome, and read the callbacks that ran from a string of notes. One callback is held at a time,
 * so a show has to be ended before the next begins.
 */
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/screens/ui_group.h"
#include "core/services/mocks/ads_mock.h"
#include "platform/sdk/consent_stand_in.h"
#include "support/fixtures/services_test.h"
#include "ui/in_game/screen_in_game.h"

namespace Vexlo
{
namespace
{

// Notes what it is asked, and ends a show when the test says how.
struct ScriptedAds : AdsMock
{
    ScriptedAds() : AdsMock(true) {}

    // Only counts the request and never reports back; readiness comes from isLoaded alone.
    void Load(AdsEnum format, AdsCallback) override { ++loads[format]; }
    bool IsLoaded(AdsEnum) const override { return isLoaded; }
    void Hide(AdsEnum) override { isBannerShown = false; }

    void Show(AdsEnum format, AdsCallback onResult) override
    {
        if (format == AdsEnum::BANNER_BOTTOM)
            isBannerShown = true;
        else
            showing = std::move(onResult);
    }

    // Needs a show under way. The callback is taken out before it runs, so a new show started from
    // inside it is not wiped out afterwards.
    void End(const AdsEventArgs& result) { std::exchange(showing, {})(result); }

    std::map<AdsEnum, int> loads;
    AdsCallback showing;
    bool isLoaded = true;
    bool isBannerShown = false;
};

class AdsFront : public ServicesTest, public Trackable
{
protected:
    // With no answer about consent, the hub never puts the real advertising in the script's place.
    void SetUp() override
    {
        Launch([] { Platform::RunState<Platform::ConsentStandIn>().update.outcome = Outcome::StaySilent; });
        auto scripted = std::make_unique<ScriptedAds>();
        // The hub takes ownership, so this plain pointer is good only while the hub keeps the
        // script.
        ads = scripted.get();
        services().SetAds(std::move(scripted));
    }

    Callback Note(const char* word)
    {
        return [this, word] { m_Notes += word; };
    }

    std::string TakeNotes() { return std::exchange(m_Notes, {}); }
    // Returns whether an ad was started. The close callback also runs on a refusal, so the game
    // can go on either way.
    bool AskInterstitial()
    {
        return services().ShowFullAdsWithTime(30, Note("close"), Note("shown "), "winscreen_claim");
    }
    void AskReward(bool resetsInterval = false)
    {
        services().ShowRewardAds(Note("grant"), Note("skip"), resetsInterval);
    }

    ScriptedAds* ads = nullptr;

private:
    std::string m_Notes;
};

TEST_F(AdsFront, AnInterstitialWaitsForTheIntervalSinceTheLastOneThatWasShown)
{
    EXPECT_TRUE(AskInterstitial());
    // A failed ad closes without the shown note and does not start the interval, so the next
    // request passes at once.
    ads->End(AdsEventArgs::FAIL);
    EXPECT_EQ(TakeNotes(), "close");

    EXPECT_TRUE(AskInterstitial());
    // Time spent watching must not count: 29.9 seconds after the end are 34.9 after the request,
    // and it is still refused.
    Wait(5);
    ads->End(AdsEventArgs::DONE);
    EXPECT_EQ(TakeNotes(), "shown close");
    EXPECT_EQ(Sent("analytics", "event", "show_full_ad").at(0).At("params").At("position").AsString(),
              "winscreen_claim");

    // The interval has to run on real time, even while the game's own time stands still.
    Time::SetTimeScale(0);
    Wait(29.9f);
    EXPECT_FALSE(AskInterstitial());
    EXPECT_EQ(TakeNotes(), "close");
    Wait(0.1f);
    // The time is up here, so only the false condition can be the reason for the refusal.
    EXPECT_FALSE(services().ShowFullAdsWithTimeAndCondition(false, 30, {}, {}, ""));
    EXPECT_TRUE(AskInterstitial());
}

TEST_F(AdsFront, ARewardIsGrantedOnlyForACompletedView)
{
    for (const auto& [result, notes] :
         {std::pair(AdsEventArgs::FAIL, "skip"), std::pair(AdsEventArgs::DONE_SKIP, "skip"),
          std::pair(AdsEventArgs::DONE_NO_SKIP, "grant")})
    {
        AskReward();
        EXPECT_EQ(TakeNotes(), "");
        ads->End(result);
        EXPECT_EQ(TakeNotes(), notes);
    }
    // Rewarded ads leave the interval for interstitials alone unless the caller passes true, as
    // the next request does.
    EXPECT_TRUE(services().IsCanShowFullAdsWithTime(30));

    AskReward(true);
    ads->End(AdsEventArgs::DONE_NO_SKIP);
    EXPECT_FALSE(services().IsCanShowFullAdsWithTime(30));
}

TEST_F(AdsFront, WithNoAdReadyThePlayerIsToldUnlessRewardsAreFree)
{
    ads->isLoaded = false;
    AskReward();
    Wait(0.3f);
    // Neither callback runs when no ad is ready; the toast is the only answer.
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_THAT(Sight::Texts("ToastNotify"), testing::Contains("The ads is not ready"));

    // Grants at once, although isLoaded is still false.
    services().serviceData().isNoAdsReward = true;
    AskReward();
    EXPECT_EQ(TakeNotes(), "grant");
}

TEST_F(AdsFront, OnlyTheFirst99AdsAreNumbered)
{
    for (int count = 1; count <= 100; ++count)
    {
        AskReward();
        ads->End(AdsEventArgs::DONE_NO_SKIP);
        // Every fifth reward has its own event, from reward_5 to reward_95. The comparison with a
        // bool demands a count of exactly 1 or 0, and the 100th ad gets none.
        EXPECT_EQ(services().GetEventCount(fmt::format("reward_{}", count)), count % 5 == 0 && count < 100) << count;
        services().ShowFullAds("", {});
        ads->End(AdsEventArgs::DONE);
    }
    EXPECT_EQ(CountOf(EventList::Service::PUSH_SHOW_INTER), 99);
    EXPECT_EQ(lastParams.find(EventList::Service::PUSH_SHOW_INTER)->second.p0.As<std::int64_t>(), 99);
}

TEST_F(AdsFront, NoAdsEndsBannerAndInterstitialsAndSurvivesACrash)
{
    std::vector<bool> announced;
    ui().ShowScreen(ui().ScreenInGame());
    Wait(2);
    // Cleared so that a banner seen below must have come from INIT_AD_DONE.
    ads->isBannerShown = false;
    EventDispatcher::RegisterListener(this, EventList::Service::ON_BANNER_STATE_CHANGED,
                                      [&](const bool& isShown) { announced.push_back(isShown); });
    EventController::RaiseEvent(EventList::Service::INIT_AD_DONE);
    EXPECT_TRUE(ads->isBannerShown);
    Wait(3.5f);

    services().ActiveNoAds(true);
    // Asking for the banner after ads were bought off must neither show it nor announce it again.
    services().SetActiveBottomBanner(true);
    Wait(6);
    EXPECT_FALSE(ads->isBannerShown);
    EXPECT_THAT(announced, testing::ElementsAre(true, false));
    EXPECT_EQ(ads->loads[AdsEnum::INTERSTITIAL], 2);
    EXPECT_EQ(ads->loads[AdsEnum::REWARD], 4);
    EXPECT_FALSE(AskInterstitial());
    EXPECT_EQ(TakeNotes(), "close");

    // There is no save at quit after a kill, so the purchase must already be stored.
    Kill();
    Launch();
    EXPECT_TRUE(services().serviceData().isNoAds);
}

} // namespace
} // namespace Vexlo

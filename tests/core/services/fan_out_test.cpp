#include "core/config/keys.h"
#include "core/player/player_secret.h"
#include "platform/sdk/analytics_stand_in.h"
#include "platform/settings/settings_store.h"
#include "services/tracking/level_detail_events.h"
#include "support/fixtures/services_test.h"

namespace Vexlo
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class FanOut : public ServicesTest
{
protected:
    FanOut()
    {
        // Has to be in place before a launch. The two entries with a step of 0 are there to be
        // refused, while the others give valid steps by revenue or by number of ads.
        Ship("config/analytics_events.json", R"({"listData": [
            {"gameEvent": "once", "param": {"adjustEventId": "t_once", "isPushEventFirebase": true, "isUnique": true}},
            {"gameEvent": "paid", "param": {"adjustEventId": "t_paid", "isAdjustRev": true}},
            {"gameEvent": "rev_inter_5"}, {"gameEvent": "rev_inter_10"}, {"gameEvent": "rev_inter_n_reward_4"},
            {"gameEvent": "rev_all_ad_1_cent"}, {"gameEvent": "rev_all_ad_5_cent"}, {"gameEvent": "rev_all_ad_10_cent"},
            {"gameEvent": "rev_inter_0"}, {"gameEvent": "rev_all_ad_0_cent"}]})");
    }

    void LaunchAndSettle()
    {
        Launch();
        Wait(0.1f);
    }

    // Pushes an event, and gives its count and the two day counts as the social SDK got them.
    std::vector<std::int64_t> Probe()
    {
        // Each call raises the count by one, so the expected first number is simply how often
        // Probe has run.
        services().PushEvent("probe");
        const Json params = Sent("social", "event", "probe").back().At("params");
        return {params.At("count").AsInteger(), params.At("Dx").AsInteger(), params.At("Dy").AsInteger()};
    }

    std::vector<float> ValuesOf(std::string_view name, std::string_view call = "event") const
    {
        std::vector<float> values;
        for (const Json& line : Sent("social", call, name))
            values.push_back(line.At("value").AsFloat());
        return values;
    }

    static void WatchAds(int count, AdsEnum format, std::string_view event)
    {
        for (int ad = 0; ad < count; ++ad)
        {
            // The revenue goes in before the event, so a milestone reached by this ad already
            // includes its 0.5.
            services().serviceData().OnAdRevenue(format, 0.5f);
            services().PushEvent(event);
        }
    }

    // Sums of fractions of a cent are not exact in a float.
    static auto Near(float dollars) { return FloatNear(dollars, 1e-5f); }
};

TEST_F(FanOut, CommonParametersFollowRestartsAndDays)
{
    // MoveClock is given minutes, so an hour is 60.
    constexpr double kHour = 60;
    options.now = Platform::DateTime::FromParts(2026, 1, 5, 20);
    options.timeZone = "Asia/Tokyo";
    LaunchAndSettle();
    EXPECT_THAT(Probe(), ElementsAre(1, 1, 1));

    // Ten hours after 20:00 is 06:00 on the next day. That makes a second day played, so Dx
    // becomes 2, but Dy waits for a full 24 hours.
    MoveClock(10 * kHour);
    // No restart here: the running game has to notice the new day by itself.
    Wait(60);
    EXPECT_THAT(Probe(), ElementsAre(2, 2, 1)) << "past local midnight, but not a whole day";

    // Dx rises by one for the day of this launch. Dy counts from the install: 3 whole days and 10
    // hours give 3 + 1 = 4.
    MoveClock(3 * 24 * kHour);
    LaunchAndSettle();
    EXPECT_THAT(Probe(), ElementsAre(3, 3, 4)) << "days away are not days played";

    // Time running backwards must neither lower a count nor add a day, so Dx rises only for the
    // new date and Dy stays at 4.
    MoveClock(-10 * 24 * kHour);
    LaunchAndSettle();
    EXPECT_THAT(Probe(), ElementsAre(4, 4, 4)) << "a clock set back before the install";

    Platform::Settings().SetString("Retention.LastTime", "-5");
    LaunchAndSettle();
    EXPECT_THAT(Probe(), ElementsAre(5, 4, 4)) << "a stored time that is no time";
}

TEST_F(FanOut, EachBackEndGetsTheEventInItsOwnForm)
{
    LaunchAndSettle();
    services().SetRevAllAd(0.5f);
    // The count of 99 is a decoy: the real count, 1, must replace a parameter of the same name.
    services().PushEvent("play level-2.X", "home", 1.f, {{"level", 7}, {"won", true}, {"count", 99}});
    services().PushEvent("paid", 4.5f);
    services().PushEvent("paid", 3.f, {{"currencyCode", "EUR"}});

    EXPECT_EQ(Sent("social", "event", "play level-2.X").at(0).At("params").Dump(),
              R"({"level":7,"won":true,"count":1,"Dx":1,"Dy":1,"cumulative_revenue":0.5,"position":"home"})");
    // Analytics gets spaces and hyphens as underscores, true as 1, and the value with its currency
    // among the parameters. The social SDK keeps the name and the bool as they are.
    EXPECT_EQ(Sent("analytics", "event", "play_level_2.X").at(0).At("params").Dump(),
              R"({"value":7.0,"currency":"USD","level":7,"won":1,"count":1,"Dx":1,"Dy":1,)"
              R"("cumulative_revenue":0.5,"position":"home"})");
    EXPECT_FALSE(Sent("social", "event", "paid").at(0).At("params").Find("position"));
    // The list names this event without isPushEventFirebase, so analytics is left out, while the
    // unlisted event above did go there.
    EXPECT_THAT(Sent("analytics", "event", "paid"), IsEmpty());

    const std::vector<Json> attributed = Sent("attribution", "event");
    // Only events with an adjustEventId go to attribution, under that id. The currency is USD
    // unless currencyCode says otherwise.
    ASSERT_THAT(attributed, SizeIs(2));
    EXPECT_THAT(attributed[0].Dump(), HasSubstr(R"("name":"t_paid","value":4.5,"currency":"USD")"));
    EXPECT_EQ(attributed[1].At("currency").AsString(), "EUR");
}

TEST_F(FanOut, ATrackingEventReadsTheGameWhenItIsPushed)
{
    LaunchAndSettle();
    // Built before the game state changes, so the level and gold sent must be read at the push.
    // The level is levelTracking, 8, and not the player's 9.
    const TrackingEvent::BuyIAPPackage event("starter", "home", false);
    playerData().level = 9;
    playerData().levelTracking = 8;
    playerData().SetGold(120);
    services().PushEvent(event);

    EXPECT_THAT(Sent("social", "event", "buy_IAP_package").at(0).At("params").Dump(),
                testing::StartsWith(R"({"level":8,"level_type":"normal","spare_gold":120,"iap_pack":"starter",)"
                                    R"("position":"home","buy_result":false,"count":1)"));
}

TEST_F(FanOut, AOnceOnlyEventWaitsForASlowSdkAndIsNotRepeatedAfterACrash)
{
    // For 2 seconds the SDK is not ready, and events pushed meanwhile have to be held back, not
    // lost.
    Launch([] { Platform::RunState<Platform::AnalyticsStandIn>().start.delay = 2; });
    services().PushEvent("once");
    services().PushEvent("once");
    Wait(1);
    EXPECT_THAT(Sent("analytics", "event"), IsEmpty());
    Wait(1.1f);
    EXPECT_THAT(Sent("analytics", "userProperty", "AB_Version"), SizeIs(1));
    // The mark that the event was sent must be stored by now, since a kill leaves no time for a
    // last save.
    Kill();

    LaunchAndSettle();
    services().PushEvent("once");
    EXPECT_THAT(Sent("analytics", "event", "once"), SizeIs(1));
    EXPECT_THAT(Sent("attribution", "event", "t_once"), SizeIs(1));
    // Being unique binds analytics and attribution only; the social SDK gets all three pushes.
    EXPECT_THAT(Sent("social", "event", "once"), SizeIs(3));
}

TEST_F(FanOut, TheRemoteSwitchSilencesOnlyTheAnalyticsSdk)
{
    Launch([] { services().DataNormal().SetString("Remotepush_custom_events", "false"); });
    Wait(0.1f);
    services().PushEvent("probe");
    EXPECT_THAT(Sent("analytics", "event"), IsEmpty());
    // The event itself still goes out; only one receiver is switched off.
    EXPECT_THAT(Sent("social", "event", "probe"), SizeIs(1));
}

TEST_F(FanOut, RevenueMilestonesReportWhatCameInSinceTheirLastEventAcrossRestarts)
{
    LaunchAndSettle();
    EXPECT_THAT(TakeLog(Log::Level::Error), Contains(HasSubstr("rev_all_ad_0_cent")));
    // Worth 2.5 steps of one cent, but it makes a single event that carries the whole 0.025.
    services().serviceData().OnAdRevenue(AdsEnum::BANNER_BOTTOM, 0.025f);
    LaunchAndSettle();
    // Too little for another event. It is kept, and the next amount takes it along: 0.002 + 0.048
    // = 0.05.
    services().serviceData().OnAdRevenue(AdsEnum::BANNER_BOTTOM, 0.002f);
    services().serviceData().OnAdRevenue(AdsEnum::REWARD, 0.048f);

    EXPECT_THAT(ValuesOf("rev_all_ad_1_cent"), ElementsAre(Near(0.025f), Near(0.05f)));
    // The first event of this milestone reports everything since the start, 0.025 + 0.05 = 0.075,
    // including the part from before the restart.
    EXPECT_THAT(ValuesOf("rev_all_ad_5_cent"), ElementsAre(Near(0.075f)));
    EXPECT_THAT(ValuesOf("rev_all_ad_10_cent"), IsEmpty());
    EXPECT_THAT(ValuesOf("rev_all_ad_0_cent"), IsEmpty());
    // One entry each for the steps of 1, 5 and 10 cents; the step of 0 leaves none.
    EXPECT_EQ(services().serviceData().dictMilestoneCentRev.size(), 3u);
}

TEST_F(FanOut, CountMilestonesAndEveryTenthAdReportTheirOwnShareOfTheRevenue)
{
    LaunchAndSettle();
    EXPECT_THAT(TakeLog(Log::Level::Error), Contains(HasSubstr("rev_inter_0")));
    Platform::Settings().SetFloat(ServicesController::LAST_TOTAL_REV, 1.f);
    // Seven before the restart and three after it, so the second group of five spans both runs.
    WatchAds(7, AdsEnum::INTERSTITIAL, "show_full_ad");
    LaunchAndSettle();
    WatchAds(3, AdsEnum::INTERSTITIAL, "show_full_ad");
    WatchAds(11, AdsEnum::REWARD, "show_reward_ad");

    EXPECT_THAT(ValuesOf("rev_inter_5"), ElementsAre(2.5f, 2.5f));
    EXPECT_THAT(ValuesOf("rev_inter_10"), ElementsAre(5.f));
    // Counts both formats together: 21 ads make five groups of four at 0.5 each, and the last ad
    // is left over.
    EXPECT_THAT(ValuesOf("rev_inter_n_reward_4"), ElementsAre(2.f, 2.f, 2.f, 2.f, 2.f));
    // Every tenth ad of either format reports the growth of the total. Ten ads earn 5, less the 1
    // stored above gives 4; the next ten add 5.
    EXPECT_THAT(ValuesOf("", "purchase"), ElementsAre(4.f, 5.f));
}

TEST_F(FanOut, NoTokenReachesTheLog)
{
    // The lines in question are logged at Info, so the filter has to let them through for the test
    // to mean anything.
    Launch([] { Log::SetFilter(Log::Level::Info); });
    Wait(0.1f);
    services().PushEvent("paid");

    const std::vector<std::string> lines = TakeLog(Log::Level::Info);
    // Proves that the start of attribution was logged at all; without it the two checks below
    // would also pass on an empty log.
    EXPECT_THAT(lines, Contains(HasSubstr("app token")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr(keys().attributionTokenAndroid))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("t_paid"))));
}

} // namespace
} // namespace Vexlo

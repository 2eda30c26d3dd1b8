#include "core/services/mocks/ads_mock.h"
#include "platform/sdk/mediation_stand_in.h"
#include "platform/sdk/pre_bid_stand_in.h"
#include "services/ads/applovin_module.h"
#include "services/ads/ecpm_ads_module.h"
#include "support/fixtures/services_test.h"
#include "support/harness/interruptions.h"

namespace Vexlo
{
namespace
{

using namespace testing;
using enum AdsEnum;

// The editor's hub starts no advertising, which leaves the SDK to a module of the test's own.
class AdsModule : public ServicesTest
{
protected:
    void SetUp() override
    {
        options.profile = Platform::Profile::Editor;
        Launch();
    }

    void Init()
    {
        // The configurations are built from the fields at this moment, so a test that wants other
        // ids or slots changes them before it calls Init.
        AdsConfig mediation{ids, ids};
        AmazonConfig partner{slots, slots};
        ads.Init(mediation, partner, true, true, {}, {});
        WaitUntil([this] { return ads.IsLoaded(BANNER_TOP); }, "the SDK");
    }

    AdsCallback Note(std::string name)
    {
        // The name is copied into the callback, which may run frames later. The order of the
        // answers is therefore the order in which the callbacks ran.
        return [=, this](const AdsEventArgs& result) { answers.push_back(name + (result.isSuccess ? "+" : "-")); };
    }

    size_t Requests(std::string_view unit) const { return Sent("mediation", "load", unit).size(); }

    // The spaces round the first two are deliberate: the tests look for requests to "full", so the
    // module has to trim its ids.
    AdsPlatformConfig ids{" secret-key ", " full ", "strip", "prize"};
    AdsPlatformConfig slots;
    ApplovinModule ads;
    std::vector<std::string> answers;
};

TEST_F(AdsModule, RefusesLaterWhatItCannotServe)
{
    ads.Load(INTERSTITIAL, Note("early load"));
    ads.Show(BANNER_BOTTOM, Note("early show"));
    // Neither call may answer from within itself. The refusals turn up only once the module is
    // running, in the order of the calls.
    EXPECT_THAT(answers, IsEmpty());
    // An id of nothing but spaces has to count as none.
    ids.rewardID = " ";
    Init();
    ads.Load(REWARD, Note("no id"));
    ads.Show(INTERSTITIAL, Note("not loaded"));
    Frame();
    EXPECT_THAT(answers, ElementsAre("early load-", "early show-", "no id-", "not loaded-"));
}

TEST_F(AdsModule, LoadsOnceForAnyNumberOfCallers)
{
    Init();
    ads.Load(INTERSTITIAL, Note("first"));
    ads.Load(INTERSTITIAL, Note("second"));
    ads.Load(REWARD, Note("reward"));
    Wait(1.f);
    ads.Load(INTERSTITIAL, Note("ready"));
    ads.Load(REWARD, Note("ready reward"));
    Wait(1.f);
    // The second caller takes the place of the first, whose callback is never run. An interstitial
    // that is ready answers a further load with success, while the same call for a reward gets no
    // answer here.
    EXPECT_THAT(answers, ElementsAre("second+", "reward+", "ready+"));
    EXPECT_EQ(Requests("full"), 1);
    EXPECT_EQ(Requests("prize"), 1);
}

// One load means at most four requests, the first and three retries, and the caller hears of the
// failure once, after the last.
TEST_F(AdsModule, RetriesThreeTimesInARun)
{
    Init();
    Platform::RunState<Platform::MediationStandIn>().load.outcome = Outcome::Fail;
    ads.Load(INTERSTITIAL, Note("load"));
    Wait(5.f);
    EXPECT_EQ(Requests("full"), 4);
    ads.Load(INTERSTITIAL, {});
    ads.Load(REWARD, {});
    Wait(5.f);
    // The interstitial's retries are used up, so another load adds a single request: 4 + 1 = 5.
    // The reward counts its own failures and still gets all four.
    EXPECT_EQ(Requests("full"), 5);
    EXPECT_EQ(Requests("prize"), 4);
    EXPECT_THAT(answers, ElementsAre("load-"));
}

TEST_F(AdsModule, BidsBeforeEachBannerButOnlyTheFirstFullScreenAdAndLogsNoKey)
{
    slots = {"secret-app", "full-slot", "strip-slot", ""};
    Init();
    // A warning may name a slot, but neither the mediation key nor the partner's app id, both of
    // which contain "secret".
    EXPECT_THAT(TakeLog(Log::Level::Warning), AllOf(Contains(HasSubstr("full-slot")), Each(Not(HasSubstr("secret")))));
    for (int round = 0; round < 2; ++round)
    {
        ads.Load(BANNER_BOTTOM, Note("banner"));
        ads.Load(INTERSTITIAL, {});
        Wait(1.f);
        // Set at the end of the round, so the first round bids with success and the second with
        // failure.
        Platform::RunState<Platform::PreBidStandIn>().bid.outcome = Outcome::Fail;
    }
    const std::vector<Json> bannerBids = Sent("mediation", "extraParameter", "strip");
    ASSERT_THAT(bannerBids, SizeIs(2));
    EXPECT_EQ(bannerBids[0].At("value"), "strip-slot 320x50");
    // A failed bid is passed on as an error parameter and the banner loads all the same, hence two
    // successes below.
    EXPECT_EQ(bannerBids[1].At("key"), "pre_bid_error");
    EXPECT_THAT(Sent("mediation", "extraParameter", "full"), SizeIs(1));
    EXPECT_THAT(answers, ElementsAre("banner+", "banner+"));
}

using AdRevenue = ServicesTest;

TEST_F(AdRevenue, ReachesTheMilestonesAndThenEachBackEnd)
{
    Launch();
    Until("BannerAd");
    WaitUntil([] { return services().IsRewardLoaded(); }, "an ad");
    std::vector<std::string> pushed;
    // Added after the banner's impression, so the list holds only what the rewarded ad sets off.
    services().onPushEvent.Add(&services(),
                               [&](const std::string& name, float, const AnalyticParams&) { pushed.push_back(name); });

    services().ShowRewardAds({}, {}, true);
    SitOutAd(*this);
    // The banner's 0.0002 and the reward's 0.012 make 0.0122, which passes the milestone of one
    // cent.
    EXPECT_THAT(pushed,
                ElementsAre("rev_all_ad_1_cent", "rev_reward_ad", "rev_all_ad", "ad_impression", "show_reward_ad"));
    const ServiceData& books = services().serviceData();
    EXPECT_FLOAT_EQ(books.revRewardAd, 0.012f);
    EXPECT_FLOAT_EQ(books.revBannerAd, 0.0002f);

    // Entry 0 is the banner's impression, entry 1 the rewarded ad's.
    const Json impression = Sent("analytics", "event", "ad_impression").at(1).At("params");
    EXPECT_EQ(impression.At("ad_unit_name"), "rewarded");
    EXPECT_FLOAT_EQ(FromJson<float>(impression.At("cumulative_revenue")), books.revTotalAd);
    EXPECT_THAT(Sent("social", "event", "rev_reward_ad"), SizeIs(1));
    EXPECT_THAT(Sent("attribution", "event", "at_rev_all_ad_1_cent"), SizeIs(1));
    EXPECT_EQ(Sent("attribution", "adRevenue").at(1).At("unit"), "rewarded");
}

// A network that counts what it is asked and never runs a callback. A test sets isLoaded by hand
// to decide whether it has an ad.
struct Network : AdsMock
{
    explicit Network(double ecpm) : AdsMock(false), ecpm(ecpm) {}

    void Load(AdsEnum, AdsCallback) override { ++loads; }
    void Show(AdsEnum, AdsCallback) override { ++shows; }
    bool IsLoaded(AdsEnum) const override { return isLoaded; }
    double GetEcpm(AdsEnum) const override { return ecpm; }

    double ecpm;
    bool isLoaded = false;
    int loads = 0;
    int shows = 0;
};

using EcpmSelector = GameTest;

TEST_F(EcpmSelector, AsksInTurnUntilOneHasAnAdAndShowsTheBest)
{
    Start();
    Network fallback(4), high(9), middle(5), low(2);
    EcpmAdsModule selector(services(), fallback, {&high, &middle, &low});
    selector.SetUseEcpm(REWARD, true);
    selector.Load(INTERSTITIAL, {});
    selector.Show(REWARD, {});
    // Only rewards were switched to selection by eCPM, so the interstitial goes straight to the
    // fallback. So does showing a reward while no network has one.
    EXPECT_THAT((std::array{fallback.loads, fallback.shows, high.loads}), ElementsAre(1, 1, 0));

    selector.Load(REWARD, {});
    Wait(2.4f);
    // The highest eCPM is asked first, and after 2.4 seconds without an ad the next is still
    // waiting for its turn.
    EXPECT_THAT((std::array{high.loads, middle.loads}), ElementsAre(1, 0));
    Wait(0.2f);
    // An ad in hand ends the round: even ten seconds later the lowest has not been asked.
    middle.isLoaded = true;
    Wait(10.f);
    EXPECT_THAT((std::array{high.loads, middle.loads, low.loads}), ElementsAre(1, 1, 0));

    fallback.isLoaded = low.isLoaded = true;
    selector.Show(REWARD, {});
    // Of those with an ad, 5 beats the fallback's 4 and the lowest's 2, and the 9 has none to
    // show. The fallback's one show is the earlier one.
    EXPECT_THAT((std::array{high.shows, middle.shows, low.shows, fallback.shows}), ElementsAre(0, 1, 0, 1));
}

} // namespace
} // namespace Vexlo

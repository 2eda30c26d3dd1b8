#include "core/services/mocks/in_app_purchase_mock.h"
#include "core/services/mocks/leader_board_mock.h"
#include "core/services/modules/time_module.h"
#include "core/storage/player_prefs_module.h"
#include "platform/platform_test.h"
#include "platform/sdk/analytics_stand_in.h"
#include "platform/sdk/social_stand_in.h"
#include "services/score/score_module.h"
#include "services/sdk/set_up_facebook_module.h"
#include "services/sdk/set_up_firebase_module.h"

namespace Vexlo
{
namespace
{

class ServiceModules : public Platform::PlatformTest
{
protected:
    ResultCallback Note(std::string who)
    {
        return [this, who](bool result) { notes += fmt::format("{}={} ", who, result); };
    }

    JsonTextModule json;
    // Built from json, which therefore has to be declared first.
    PlayerPrefsModule store{json};
    std::string notes;
};

TEST_F(ServiceModules, ACountdownDropsOnlyItsLeadingZeroParts)
{
    TimeModule time;
    // 90061 is 86400 + 3600 + 60 + 1, one of each part. Zeros after the first part in use stay, as
    // in 01:00:00:00, and the seconds stay even when everything is 0.
    for (const auto& [seconds, text] :
         {std::pair(90061, "01:01:01:01"), {86400, "01:00:00:00"}, {60, "01:00"}, {0, "00"}})
    {
        time.SetTotalSeconds(seconds);
        EXPECT_EQ(time.GetTimeString(false), text);
    }
    time.SetTotalSeconds(59);
    // At least three parts are kept here, however short the time, and the flag puts spaces around
    // the colons.
    EXPECT_EQ(time.GetTimeStringMin3(true), "00 : 00 : 59");
}

TEST_F(ServiceModules, TheAnalyticsSdkStartsOnceAndTellsItsLatestCaller)
{
    SetUpFirebaseModule setUp;
    setUp.Init(Note("first"));
    // Comes before the SDK has answered, so it takes the place of the first callback, which is
    // never told.
    setUp.Init(Note("second"));
    Pass(0);
    Platform::RunState<Platform::AnalyticsStandIn>().start.outcome = Platform::StandInBehaviour::Outcome::Fail;
    // The start would now fail, so a true answer shows that the earlier success is reused.
    setUp.Init(Note("late"));
    EXPECT_EQ(notes, "second=true late=true ");
}

TEST_F(ServiceModules, TheSocialSdkCanBeStartedAgainOnlyAfterAFailure)
{
    using Outcome = Platform::StandInBehaviour::Outcome;
    SetUpFacebookModule setUp;
    // After the failure a new start is made and succeeds. The third Init then does nothing and
    // leaves its callback uncalled.
    for (const Outcome outcome : {Outcome::Fail, Outcome::Succeed, Outcome::Succeed})
    {
        Platform::RunState<Platform::SocialStandIn>().start.outcome = outcome;
        setUp.Init(Note("start"));
        Pass(0);
        Pass(0);
    }
    EXPECT_EQ(notes, "start=false start=true ");
}

TEST_F(ServiceModules, ScoresAreReconciledWithTheLeaderboard)
{
    // High wants the larger number and low the smaller. With 10 here and 15 on the server, the
    // best high is 15 with nothing to submit, and the best low is 10, which is submitted. A server
    // score of 0 counts as none, and a local 0 is not submitted.
    const struct
    {
        int local, server, bestHigh, bestLow;
        bool submitsHigh, submitsLow;
    } cases[] = {{10, 15, 15, 10, false, true},
                 {20, 12, 20, 12, true, false},
                 {0, 12, 12, 0, false, false},
                 {20, 0, 20, 20, true, true}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(fmt::format("{} against {}", test.local, test.server));
        LeaderBoardMock board;
        ScoreModule scores(store, board);
        // Each question gets its own id, so a submission cannot change the answer to another one.
        for (const char* id : {"high", "low", "submit high", "submit low"})
        {
            store.SetInt(id, test.local);
            board.SubmitPlayerScore(id, test.server, {});
        }
        EXPECT_EQ(scores.GetBestHighScore("high"), test.bestHigh);
        EXPECT_EQ(scores.GetBestLowScore("low"), test.bestLow);
        EXPECT_EQ(scores.SubmitBestHighScore("submit high", {}), test.submitsHigh);
        EXPECT_EQ(scores.SubmitBestLowScore("submit low", {}), test.submitsLow);
        // Equalling the best is not a new best.
        EXPECT_FALSE(scores.SetNewBestHighScore(test.bestHigh, "high"));
        EXPECT_FALSE(scores.SetNewBestLowScore(0, "low"));
        // 5 beats the lows of 10, 12 and 20, and in the third case it is accepted over the stored
        // 0.
        EXPECT_TRUE(scores.SetNewBestLowScore(5, "low"));
    }
}

TEST_F(ServiceModules, ThePurchaseMockSellsOnlyWhatSomebodyReceives)
{
    InAppPurchaseMock shop(store);
    shop.SetReceiveProductCallback("wanted", Note("received"));
    // Nobody registered for this product, so the purchase must not go through.
    shop.PurchaseProduct("other");
    shop.PurchaseProduct("wanted");
    EXPECT_FALSE(shop.IsProductPurchased("other"));
    EXPECT_TRUE(shop.IsProductPurchased("wanted"));
    // The callback is given false even though the purchase succeeded.
    EXPECT_EQ(notes, "received=false ");
}

} // namespace
} // namespace Vexlo

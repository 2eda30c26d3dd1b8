/*
 * Tests the table that maps game events to the names and flags the analytics back ends use. Rows
 * come from entries added by hand, from sheets given as cells, from a loopback server that plays
 * the sheet relay, or from the shipped configuration. The getters then sort the event names into
 * families by their wording and read the number at the end, so the tests concentrate on names that
 * are easily confused and on the order in which sheets are applied.
 */
#include "core/config/servers.h"
#include "core/services/services_config.h"
#include "platform/platform_test.h"
#include "services/analytics/adjust_analytic_event_config.h"
#include "support/servers/loopback_server.h"

namespace Vexlo
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using EventTable = Platform::PlatformTest;

// Each name may land in one family only, though several contain the beginning or middle of
// another.
TEST_F(EventTable, FamiliesWithSimilarNamesStayApart)
{
    AdjustAnalyticEventConfig table;
    for (const char* name : {"play_level_2", "play_level_first_time_3", "play_level_2", "rev_inter_4",
                             "rev_inter_n_reward_5", "inter_6", "big_inter_7", "rev_all_ad_100_cent", "rev_all_ad_8"})
        table.listData.push_back({name});

    // Duplicates are kept, and play_level_first_time_3 does not count as a play level.
    EXPECT_THAT(table.GetListPlayLevel(), ElementsAre(2, 2));
    EXPECT_THAT(table.GetListPlayLevelFirstTime(), ElementsAre(3));
    // Text before "inter" is allowed, as in big_inter_7, but the revenue names that contain it
    // stay out.
    EXPECT_THAT(table.GetListInter(), ElementsAre(6, 7));
    EXPECT_THAT(table.GetListMilestone().at(RevAdType::INTER), ElementsAre(4));
    // rev_inter_n_reward_5 names both kinds and belongs to neither list.
    EXPECT_THAT(table.GetListMilestone().at(RevAdType::REWARD), IsEmpty());
    // Cents become whole units, so 100 gives a step of 1. rev_all_ad_8 has no cent ending and is
    // left out.
    EXPECT_THAT(table.GetListRevAllAdCentMilestone(), ElementsAre(testing::Field(&RevMilestone::step, 1.f)));
}

TEST_F(EventTable, TheMarketingSheetOverridesTheDefaultOneInPlace)
{
    AdjustAnalyticEventConfig table;
    // Columns are found by the header row, so the two sheets may have different ones. Spaces round
    // headers and cells are dropped.
    table.UpdateData({{"Event", "Attribution"}, {"shared", "old"}, {""}, {" unique_start "}}, true);
    table.UpdateData(
        {{"Event", "Analytics", " Attribution in app revenue", "Attribution "}, {"shared", "true", "TRUE", " new"}},
        false);

    using Routing = AdjustAnalyticEventConfig::PlatformParam;
    // The later sheet's token wins. The blank row and the event without a token do not appear.
    EXPECT_THAT(table.GetDictEvent(), ElementsAre(testing::Pair("shared", "new")));
    // The lower-case "true" does not bring the shared event into this list, while the upper-case
    // "TRUE" does set its revenue flag below.
    EXPECT_THAT(table.NamesWith(&Routing::isPushEventFirebase, true), ElementsAre("unique_start"));
    EXPECT_THAT(table.NamesWith(&Routing::isAdjustRev, true), ElementsAre("shared"));
    // No column says so: the flag follows from the name.
    EXPECT_THAT(table.NamesWith(&Routing::isUnique, true), ElementsAre("unique_start"));
    // Overriding keeps the row where it was instead of adding one at the end.
    EXPECT_EQ(table.listData.at(0).gameEvent, "shared");
}

TEST_F(EventTable, AnImportAsksTheRelayForBothSheets)
{
    // The relay gives the same answer to both requests, so the two sheets have to merge into one
    // row.
    LoopbackServer relay(R"([["Event", "Attribution"], ["play_level", "token"]])");
    servers().sheetRelayHost = relay.url();
    AdjustAnalyticEventConfig table{.configUrl = {.defaultEventUrl = "first", .marketingEventUrl = "second"},
                                    .listData = {{"stale"}}};
    table.LoadData();

    EXPECT_THAT(relay.Requests().at(0).body, testing::HasSubstr("first"));
    EXPECT_THAT(relay.Requests().at(1).body, testing::HasSubstr("second"));
    // An import replaces what the table held, so the stale row is gone.
    EXPECT_THAT(table.listData,
                ElementsAre(testing::Field(&AdjustAnalyticEventConfig::Param::gameEvent, "play_level")));

    relay.Answer("", 500);
    // A failed download yields an empty table and two lines in the error log, not an exception.
    EXPECT_THAT(table.DownloadCsvFromAuthUrl("first"), IsEmpty());
    EXPECT_THAT(TakeLog(Platform::Log::Level::Error), ElementsAre("Download Error", "Downloading: first"));
}

// Guards the shipped data: a renamed event that no longer matches its family's pattern would leave
// that family empty without any other sign.
TEST_F(EventTable, TheShippedOneHasEveryFamily)
{
    const auto table = ServicesConfig::Load().adjustEventConfig;
    for (const auto& family : {table->GetListPlayLevel(), table->GetListPlayLevelFirstTime(), table->GetListInter()})
        EXPECT_THAT(family, Not(IsEmpty()));
    for (const auto& [kind, counts] : table->GetListMilestone())
        EXPECT_THAT(counts, Not(IsEmpty()));
    EXPECT_THAT(table->GetListRevAllAdCentMilestone(), Not(IsEmpty()));
}

} // namespace
} // namespace Vexlo

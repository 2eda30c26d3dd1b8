/*
 * Checks how an install is put into an A/B test group and how that group sets the feature switches
 * of game(). Two things decide: the test that is active in the configuration, and the group the
 * install saved when it first ran. The tests arrange both through the callback of Launch(), before
 * the game reads them, then compare SwitchesOn() with the expected names and look at the events
 * sent. Bad configuration, a tester's choice and the random draw are covered as well.
 */
#include "core/config/game.h"
#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"
#include "core/services/interfaces/ab_test_service.h"
#include "engine/records/reflect.h"
#include "services/ab_test/ab_test_controller.h"
#include "services/ab_test/analytic_ab_test_module.h"
#include "support/fixtures/services_test.h"

namespace Vexlo
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Has the format of SwitchesOn(): the names in the order of the fields, each followed by a space,
// the last one too.
constexpr const char* kEverything =
    "isHaveBooster enableSound enableVibration enableDaily enableLevelProgress enableTreasureHunt enablePiggyBank ";

class ABTests : public ServicesTest
{
protected:
    // The date must belong to a configured test, as the result of the search is used without a
    // check. The reference points into the live configuration, so changes through it take effect.
    static ABTestConfig& TestOf(int date)
    {
        return *std::ranges::find(services().config.abTestConfigs, date, &ABTestConfig::Date);
    }

    // Makes the game look like an older install: exactly the test with the active date is on, the
    // first run is marked as over, and the group is stored under the key of the test from the time
    // of installing.
    static void Arrange(int activeDate, int installDate, int group)
    {
        for (ABTestConfig& test : services().config.abTestConfigs)
            test.IsActive = test.Date() == activeDate;
        services().DataNormal().SetBool(ServicesController::SERVICE_FIRST_TIME, false);
        services().DataNormal().SetInt(TestOf(installDate).KeyName, group);
    }

    // The run is killed before its folder is deleted, so that it cannot write there again. The
    // next launch then counts as a new install.
    void Uninstall()
    {
        Kill();
        remove_all(options.dataFolder);
    }

    static std::string SwitchesOn()
    {
        std::string names;
        // Walks through all fields of the game settings and keeps the bools that are true, so a
        // newly added switch shows up in the comparisons without a change here.
        ForEachField(game(), [&]<class Field>(std::string_view name, const Field& field) {
            if constexpr (std::is_same_v<Field, bool>)
                names += field ? fmt::format("{} ", name) : "";
        });
        return names;
    }

    // Does what the cheat menu does: sets the dropdown to the option's index, then runs the
    // entry's action with that value.
    static void Choose(std::string_view label, int option)
    {
        const auto entry = ModuleController::cheatCode().GetCheatCodeParam(label);
        entry->dropdownParam.value = option;
        entry->action(*entry);
    }
};

TEST_F(ABTests, ANewInstallHasEveryFeatureAndIsReportedOnce)
{
    Launch();
    EXPECT_EQ(SwitchesOn(), kEverything);
    const std::string group = Controllers::Require<ABTestController>().CurAbTestDate;
    // Five more starts must find the same group and add no reports, so after six launches each
    // event has been sent once.
    for (int run = 0; run < 5; ++run)
    {
        Wait(0.1f);
        Launch();
        EXPECT_EQ(Controllers::Require<ABTestController>().CurAbTestDate, group);
    }

    const auto reports = Sent("social", "event", "AB_20250120");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].At("params").At("version").AsString(), group);
    EXPECT_EQ(reports[0].At("value").AsFloat(), game().abVersion);
    EXPECT_THAT(Sent("social", "event", "Override_AB_20250120"), SizeIs(1));
}

TEST_F(ABTests, TheActiveTestAndTheInstallsGroupDecideTheSwitches)
{
    // When both dates agree, the group decides. When the active test is newer than the install,
    // its own setting replaces the old group: 20241210 gives a 20241118 install in group 1 just
    // the vibration, the same as its group 0, and 20250120 turns everything on.
    const struct
    {
        int active, install, group;
        const char* switches;
    } cases[] = {
        {20250120, 20241210, 1, kEverything},
        {20250120, 20241210, 0, kEverything},
        {20241210, 20241210, 0, "enableVibration "},
        {20241210, 20241210, 1, "isHaveBooster enableVibration enableDaily enableLevelProgress enableTreasureHunt "},
        {20241210, 20241118, 1, "enableVibration "},
        {20241118, 20241118, 1, "enableSound enableVibration "},
        {20241118, 20241118, 3, "enableSound enableVibration "},
        {20241118, 20241118, 0, ""},
    };
    for (const auto& test : cases)
    {
        // A clean folder for each case keeps the group saved by the one before from deciding this
        // one.
        Uninstall();
        Launch([&] { Arrange(test.active, test.install, test.group); });
        EXPECT_EQ(SwitchesOn(), test.switches) << test.active << " " << test.install << " " << test.group;
        EXPECT_EQ(game().levelVersion, 1);
    }
}

TEST_F(ABTests, APartialOverrideIsRolledOncePerInstall)
{
    // Launches an install from the first test while the second is active and takes over only the
    // given percentage of such installs.
    const auto launchWithShare = [this](float percent) {
        Launch([=] {
            Arrange(20241210, 20241118, 1);
            TestOf(20241210).isSemiOverride = true;
            TestOf(20241210).percentOverride = percent;
        });
        Wait(0.1f);
    };
    // At 0 percent the install is rolled out of the override, and that result is saved. Raising
    // the share to 100 must not roll again, so the switches stay those of 20241118 in group 1, and
    // one report is sent.
    launchWithShare(0);
    launchWithShare(100);
    EXPECT_EQ(SwitchesOn(), "enableSound enableVibration ");
    const auto rolls = Sent("social", "event", "Override_AB_20241210");
    ASSERT_THAT(rolls, SizeIs(1));
    EXPECT_THAT(rolls[0].Dump(),
                HasSubstr(R"({"new_version":"AB_20241210_v0","old_version":"AB_20241118_v1","levelUpdate":1,)"));

    // Only a new install rolls again, and at 100 percent it is certain to be taken over.
    Uninstall();
    launchWithShare(100);
    EXPECT_EQ(SwitchesOn(), "enableVibration ");
    EXPECT_EQ(playerData().dictUserVersion.at(Platform::Application::version()), "AB_20241210_v1");
}

TEST_F(ABTests, AnOldInstallWithNoGroupJoinsTheTestThatItsPlatformNames)
{
    // The first run is marked as over but no group is saved, which leaves the game without a test.
    // It must log that, and then take the one named for its platform and not the active one.
    Launch([] {
        services().DataNormal().SetBool(ServicesController::SERVICE_FIRST_TIME, false);
        services().config.isVersionByPlatform = true;
        services().config.platform = "IOS";
        services().config.versionIOS.abTest = "AB_20241225";
    });
    EXPECT_THAT(TakeLog(Log::Level::Error), Contains("No AB Test, Use Latest AB Test"));
    EXPECT_TRUE(services().ABTest().HasValue("AB_20241225"));
    EXPECT_FALSE(services().ABTest().HasValue("AB_20250120"));
}

TEST_F(ABTests, ATestersChoiceAppliesAtOnceAndAtLaterStarts)
{
    const auto firstTestActive = [] { Arrange(20241118, 20241118, 1); };
    Launch(firstTestActive);
    Choose("AB Test Config", 1);
    EXPECT_EQ(SwitchesOn(), "");
    Choose("AB Test Version", 1);
    const std::string chosen = SwitchesOn();
    EXPECT_THAT(chosen, HasSubstr("enableDaily"));
    // One from the launch and one from each of the two choices.
    EXPECT_EQ(CountOf(EventList::GamePlay::APPLY_AB_TEST), 3);

    // The next launch arranges the first test again, and a group for yet another test is saved.
    // The tester's choice has to win over both.
    services().DataNormal().SetInt("AB_20250120", 0);
    Launch(firstTestActive);
    EXPECT_EQ(SwitchesOn(), chosen);
}

TEST_F(ABTests, BadDataIsLoggedAndTheGameKeepsItsFeatures)
{
    // Each entry spoils one thing before the game reads it and names the error expected for it: a
    // group outside the list, broken or doubled event names, lists of unequal length, weights that
    // add up to zero, or a forced group that does not exist. In each case the game must fall back
    // to all features on.
    const std::pair<Callback, const char*> cases[] = {
        {[] { services().DataNormal().SetInt("AB_20250120", -1); }, "has no group -1"},
        {[] { TestOf(20250120).ListEventsAB = {"one", "two"}; }, "is malformed"},
        {[] { TestOf(20250120).ListEventsAB = {"AB_1_va", "AB_1_"}; }, "Version Ab is not a number"},
        {[] { TestOf(20250120).ListEventsAB = {}; }, "AB Event array and ratio array are not same size:AB_20250120"},
        {[] { TestOf(20250120).ListEventsAB = {"AB_1_v1", "AB_1_v1"}; }, "AB Duplicate event name:AB_20250120"},
        {[] { TestOf(20250120).ListRandomRatio = {0, 0}; }, "AB Sum ratio = 0:AB_20250120"},
        {[] { std::tie(TestOf(20250120).IsForceValue, TestOf(20250120).ForceValue) = std::pair(true, 2); },
         "Force value"},
    };
    for (const auto& [spoil, error] : cases)
    {
        Uninstall();
        Launch(spoil);
        EXPECT_THAT(TakeLog(Log::Level::Error), Contains(HasSubstr(error)));
        EXPECT_EQ(SwitchesOn(), kEverything) << error;
    }
}

TEST_F(ABTests, WithNoTestEverySwitchStaysOff)
{
    // With no test at all there is nothing to fall back on, so the switches stay off and the event
    // that announces a test is not sent.
    Launch([] { services().config.abTestConfigs.clear(); });
    EXPECT_THAT(TakeLog(Log::Level::Error), Contains("ApplyAbTest found no AB test"));
    EXPECT_THAT(SwitchesOn(), IsEmpty());
    EXPECT_EQ(CountOf(EventList::GamePlay::APPLY_AB_TEST), 0);
}

TEST_F(ABTests, TheDrawFollowsTheWeights)
{
    Launch();
    const auto shareOfSecond = [](std::vector<int> weights) {
        int count = 0;
        // With two entries the index is 0 or 1, so adding up the results counts how often the
        // second was drawn.
        for (int draw = 0; draw < 2000; ++draw)
            count += AnalyticABTestModule::GetRandomIndexByRatioList(weights, 2);
        return count / 2000.0;
    };
    EXPECT_EQ(shareOfSecond({0, 3}), 1.0);
    // A negative weight counts as zero, which leaves the second entry as the only choice.
    EXPECT_EQ(shareOfSecond({-1, 2}), 1.0);
    // Weights 3 and 1 give the second a quarter. Over 2000 draws the spread is about 0.01, so 0.04
    // leaves room for chance. Without weights both are equally likely.
    EXPECT_NEAR(shareOfSecond({3, 1}), 0.25, 0.04);
    EXPECT_NEAR(shareOfSecond({}), 0.5, 0.04);
}

} // namespace
} // namespace Vexlo

/*
 * Checks how a daily mission module counts progress towards a target, offers its reward and drops
 * old progress. The modules are opened on one secured store under the same keys, so a later one
 * reads what an earlier one saved.
 */
#include "progression/missions/daily_mission_module.h"

#include "core/services/services_controller.h"
#include "core/storage/data_service.h"
#include "support/fixtures/game_test.h"

namespace Vexlo
{

namespace
{

// In minutes, the unit in which Restart moves the clock.
constexpr double kHour = 60;
constexpr double kDay = 24 * kHour;

// The clock starts at 10:00.
class DailyMissions : public GameTest
{
protected:
    static DailyMissionModule Open()
    {
        DailyMissionModule missions("missions", "missionsDay", 4, services().DataSecure());
        missions.SetConfig({{.KeyName = "win", .ConditionValue = 3}});
        return missions;
    }
};

TEST_F(DailyMissions, RewardIsDueAtTheTargetUntilClaimed)
{
    Start();
    DailyMissionModule missions = Open();
    missions.AddValue("win", 2);
    // A lower value must leave the 2 standing: were it to become 1, the next step would reach 2 of
    // 3.
    missions.SetValueIfHigher("win", 1);
    EXPECT_FALSE(missions.IsRewardUnClaim("win"));
    missions.AddValue("win", 1);
    EXPECT_TRUE(missions.IsRewardUnClaim("win"));
    missions.ClaimReward("win");
    EXPECT_FALSE(missions.IsRewardUnClaim("win"));
    // From 10:00, 18 hours lead to 04:00, where the mission day changes.
    EXPECT_NEAR(missions.GetSecondsRemainTime(), 18 * 3600, 2);
}

TEST_F(DailyMissions, ProgressIsClearedBetweenRunsOnceTheDayHasChanged)
{
    Start();
    // To 02:00 of the next day, on to 05:00, and then a year to the day.
    for (const auto& [minutesLater, left] : {std::pair{16 * kHour, 2}, {3 * kHour, 0}, {365 * kDay, 0}})
    {
        {
            DailyMissionModule missions = Open();
            missions.SetValue("win", 2);
            missions.SaveData();
        }
        Restart(minutesLater);
        EXPECT_EQ(Open().GetValue("win"), left) << minutesLater;
    }
}

} // namespace

} // namespace Vexlo

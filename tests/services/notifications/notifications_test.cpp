#include "core/player/player_secret.h"
#include "platform/clock.h"
#include "platform/sdk/notification_stand_in.h"
#include "support/fixtures/services_test.h"
#include "support/harness/bot/autoplay.h"

namespace Vexlo
{
namespace
{

using namespace testing;
using Platform::DateTime;
using Platform::LocalNotification;
using Platform::NotificationPermission;

class Notifications : public ServicesTest
{
protected:
    static Platform::NotificationStandIn& Device() { return Platform::RunState<Platform::NotificationStandIn>(); }

    // Leaves a save of that level behind, and the game closed.
    void Reach(int level)
    {
        Launch();
        playerData().level = level;
        Quit();
    }

    // What the next run finds in the data folder, before the game has touched it.
    std::vector<LocalNotification> QuitAndReadSchedule()
    {
        std::vector<LocalNotification> schedule;
        Quit();
        // The callback runs ahead of the game's own start. Reading any later would find the
        // schedule already cancelled.
        Start([&] { schedule = Device().schedule(); });
        return schedule;
    }

    // Puts the next free life twelve minutes ahead and returns that time, from which a test can
    // work out when the lives entry is due.
    static DateTime SetLives(int lives)
    {
        const DateTime next = Platform::Clock::Now().AddMinutes(12);
        playerData().livesToPlay = lives;
        playerData().nextClaimedFreeLifeTime = next.ticks();
        return next;
    }
};

TEST_F(Notifications, LeavingTheGameWritesTheSchedule)
{
    // Half an hour before midnight, so that counting by dates and counting by 24 hours give
    // different results.
    options.now = DateTime::FromParts(2026, 1, 5, 23, 30);
    Reach(9);
    Launch();
    // This first departure writes a schedule too. The next one has to replace it, or there would
    // be more than twelve entries.
    Pause();
    Resume();
    const DateTime nextLife = SetLives(3);
    playerData().infiniteLifeTime = Platform::Clock::Now().AddHours(2).ticks();

    const std::vector<LocalNotification> schedule = QuitAndReadSchedule();
    const std::array days{1, 2, 3, 4, 5, 6, 7, 8, 14, 21, 30};
    ASSERT_THAT(schedule, SizeIs(days.size() + 1));
    // The 120 are the two hours of infinite lives set above. The next life is due at 23:42, so the
    // entry fires at 02:12.
    EXPECT_EQ(schedule[0].fireTime, nextLife.AddMinutes(30 + 120));
    for (size_t i = 0; i < days.size(); ++i)
    {
        const LocalNotification& entry = schedule[i + 1];
        EXPECT_EQ(entry.intentData, fmt::format("Offline{}Time{}", days[i] <= 7 ? "Short" : "Long", days[i]));
        // Counted from the date and not from the hour of leaving: the entry for day 1 fires at
        // midnight, only 30 minutes after the game was left.
        EXPECT_EQ(entry.fireTime, DateTime::FromParts(2026, 1, 5).AddDays(days[i]));
        EXPECT_THAT(entry.text, HasSubstr(std::to_string(days[i])));
        EXPECT_EQ(entry.repeatInterval.ticks(), 0);
    }
    EXPECT_EQ(Device().channel().name, "Tarnlow Notification Channel");
    EXPECT_THAT(Device().schedule(), IsEmpty()) << "a start cancels them";
}

TEST_F(Notifications, ANewPlayerIsLeftAloneUntilTheWinOfLevelNine)
{
    Launch();
    for (const int level : {8, 9})
    {
        // Checked before each win, so the second pass proves that winning level 8 did not ask for
        // permission.
        EXPECT_EQ(Device().permission(), NotificationPermission::NotRequested);
        Pause();
        Resume();
        EXPECT_THAT(Device().schedule(), IsEmpty());
        StartLevel(*this, level);
        Cheat("Set LEVEL_WIN");
        Until("ScreenLevelWin");
    }
    EXPECT_EQ(Device().permission(), NotificationPermission::Allowed);
    // Eleven are the days of absence alone, with no entry for lives.
    EXPECT_THAT(QuitAndReadSchedule(), SizeIs(11));
}

TEST_F(Notifications, OnlyThoseOfTheTextsOwnIdsAreReported)
{
    Reach(9);
    for (const char* id : {"", "OfflineShortTime1", "999", "101"})
        Start([id] { Device().openedFrom = id; });
    // Four starts from four different origins add up to a single report, so the others must be
    // ignored.
    EXPECT_EQ(services().GetEventCount("notif_opened"), 1);

    SetLives(4);
    Cheat("Send Test Notification", {"5"});
    Pause();
    Resume();
    EXPECT_EQ(Device().schedule().at(0).intentData, "-1");
    Wait(7.f);
    // The test notification has fired and left one entry for lives and eleven for days. It is not
    // reported as sent.
    EXPECT_THAT(Device().schedule(), SizeIs(12));
    EXPECT_EQ(services().GetEventCount("notif_sent"), 0);
    // 1440 minutes, a whole day: the lives entry and the one for day 1 both fall due, 12 - 2 = 10,
    // yet only one is reported.
    MoveClock(24 * 60);
    Wait(2.f);
    EXPECT_THAT(Device().schedule(), SizeIs(10));
    EXPECT_EQ(services().GetEventCount("notif_sent"), 1);
}

TEST_F(Notifications, MissingTextsAreSkippedAndStrayBracesKept)
{
    // Only the long absences have a text. Days 8, 14, 21 and 30 remain, and the short ones, the
    // lives and the test notification are left out.
    Ship("config/NotificationData.json", R"({"listInfo": [{"type": "OfflineLongTime", "message": "{0} days :} {"}]})");
    Reach(9);
    Launch();
    SetLives(2);
    Cheat("Send Test Notification");
    Pause();
    ASSERT_THAT(Device().schedule(), SizeIs(4));
    // Only {0} is filled in. The other braces are not treated as placeholders, and do not make the
    // formatting fail.
    EXPECT_EQ(Device().schedule()[0].text, "8 days :} {");
}

} // namespace
} // namespace Vexlo

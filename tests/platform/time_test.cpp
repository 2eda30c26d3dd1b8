/*
 * Pins down the arithmetic and text forms of DateTime and TimeSpan, and the virtual Clock.
 * Arithmetic that leaves the range throws, while conversions from Unix seconds or text return an
 * empty result. Tests that depend on a zone set the clock first, because parsing and Now both use
 * its zone.
 */
#include "platform/platform_test.h"

namespace Platform
{
namespace
{

using Time = PlatformTest;

TEST_F(Time, TicksCountFromTheYearOne)
{
    // 719'162 days lie between 0001-01-01 and 1970-01-01, at 864'000'000'000 ticks of 100 ns each.
    EXPECT_EQ(DateTime::FromUnixSeconds(0)->ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Max().ToIso8601(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::Min().ToIso8601(), "0001-01-01T00:00:00");

    const DateTime leapYearsEnd = DateTime::FromParts(2024, 12, 31, 23, 59, 30);
    EXPECT_EQ(leapYearsEnd.dayOfYear(), 366);
    EXPECT_EQ(leapYearsEnd.dayOfWeek(), 2);
    EXPECT_EQ(leapYearsEnd.AddSeconds(45).date(), DateTime::FromParts(2025, 1, 1));
}

TEST_F(Time, LeavingTheRangeThrowsInsteadOfWrapping)
{
    EXPECT_THROW(DateTime::Max().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::Min() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::Max() + TimeSpan::Max(), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e12), std::out_of_range);
    // NaN compares false with every bound, so a plain test for too small or too large would let it
    // through.
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), std::out_of_range);
    EXPECT_FALSE(DateTime::FromUnixSeconds(253'402'300'800));
    EXPECT_FALSE(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()));
}

TEST_F(Time, ASpanRoundsToMillisecondsAndSplitsTowardsZero)
{
    // 59'999.6 ms round to 60'000, which is a full minute.
    EXPECT_EQ(TimeSpan::FromSeconds(59.9996).minutes(), 1);
    const TimeSpan span = TimeSpan::FromSeconds(-90061.5);
    EXPECT_EQ((std::array{span.days(), span.hours(), span.minutes(), span.seconds(), span.milliseconds()}),
              (std::array{-1, -1, -1, -1, -500}));
}

TEST_F(Time, Iso8601IsReadIntoTheDevicesZone)
{
    Clock::UseVirtual(DateTime::FromParts(2026, 1, 5), "Europe/Berlin");
    // Digits past the seventh are cut, not rounded. 22:00-03:30 is 01:30 UTC on the next day, so
    // 02:30 in Berlin. The last case would fall before year 1 in UTC and is held at its first
    // instant.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-05", "2026-01-05T00:00:00"},
        {"2026-01-05T10:00", "2026-01-05T10:00:00"},
        {"2026-01-05T10:00:00.123456789Z", "2026-01-05T10:00:00.1234567Z"},
        {"2026-07-05T10:00:00.25+02:00", "2026-07-05T10:00:00.25+02:00"},
        {"2026-01-05T22:00:00-03:30", "2026-01-06T02:30:00+01:00"},
        {"0001-01-01T00:00:00+14:00", "0001-01-01T00:53:00+00:53"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(DateTime::ParseIso8601(text).value().ToIso8601(), written);

    for (const char* text : {"", "2026", "2026-02-30", "2026-1-5", "2026-01-05T24:00", "2026-01-05T10:00:00.",
                             "2026-01-05T10:00Zx", "2026-01-05T10:00+1", "0000-01-01"})
        EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
}

TEST_F(Time, TheWallClockFollowsTheZoneAndItsOwnerButRealTimeDoesNot)
{
    // Berlin skips from 02:00 to 03:00 on this night, so 01:59 plus two minutes reads 03:01.
    Clock::UseVirtual(DateTime::FromParts(2026, 3, 29, 1, 59), "Europe/Berlin");
    Clock::Advance(120);
    EXPECT_EQ(Clock::Now().ToIso8601(), "2026-03-29T03:01:00+02:00");
    EXPECT_EQ(Clock::Now().ToUtc().ToIso8601(), "2026-03-29T01:01:00Z");

    // The move shifts the wall clock alone; RealTime keeps the 120 seconds that Advance added.
    Clock::MoveWallClock(TimeSpan::FromDays(-1));
    EXPECT_EQ(Clock::Now().ToIso8601(), "2026-03-28T02:01:00+01:00");
    EXPECT_EQ(Clock::RealTime(), 120);
}

} // namespace
} // namespace Platform

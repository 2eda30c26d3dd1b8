/*
 * Pins the exact texts that the number, duration, marker and rich text helpers produce. Most cases
 * are rows of a result and the expected text, compared one by one in ExpectTexts. The helpers
 * differ in thresholds, rounding, spacing and units, so a row holds for the function it calls and
 * not for its neighbours.
 */
#include "core/helpers/date_time_helper.h"
#include "core/text/number_formatter.h"
#include "core/text/rich_text_extensions.h"
#include "core/text/string_extensions.h"
#include "core/text/string_helper.h"

#include <gmock/gmock.h>

using Platform::TimeSpan;
using testing::ElementsAre;

namespace Vexlo
{
namespace
{

// A failure shows both texts but reports the line of this loop, so the row has to be found by its
// text.
void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases)
{
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

// Carries each unit into the next smaller one: two days, 1:05:07 becomes 49 hours, then 2945
// minutes, then 176707 seconds.
TimeSpan Span(int days, int hours, int minutes, int seconds)
{
    return TimeSpan::FromSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
}

// Rounding and limits differ: MinifyFormat rounds 999'999 up to 1M, while FormatMoney cuts
// 12'345'678 down to 12M and leaves amounts below 100'000 in full. MinifySuperCashValue shortens
// only above one million, so exactly one million is still written out.
TEST(Formatting, Numbers)
{
    using namespace NumberFormatter;
    // Minify reaches "aa" at 1e15 and moves one letter pair on per factor of 1000: 2e93 is 26
    // steps further, "ba", and 3e246 is 77 steps further, "cz". FormatMoney has "aa" already at
    // 1e12 and doubles the letter, so the largest 64-bit number, about 9.2e18, ends in "cc".
    ExpectTexts({{Minify(999), "999"},
                 {Minify(1000), "1K"},
                 {Minify(2'350'000), "2.35M"},
                 {Minify(1.5e15), "1.5aa"},
                 {Minify(2e93), "2ba"},
                 {Minify(3e246), "3cz"},
                 {MinifyFormat(1234567), "1.23M"},
                 {MinifyFormat(999'999), "1M"},
                 {MinifyFormat(0.12345), "0.123"},
                 {DebugNumberFormation(1520), "1.5E+003"},
                 {MinifySuperCashValue(12345.9), "12 345"},
                 {MinifySuperCashValue(1'000'000), "1000 000"},
                 {MinifySuperCashValue(1'000'001), "1M"},
                 {MinifyIncomeFactor(2.04), "2"},
                 {FormatPriceText(5), "4.99"},
                 {FormatMoney(99'999, false), "99999"},
                 {FormatMoney(100'000, false), "100K"},
                 {FormatMoney(12'345'678, false), "12M"},
                 {FormatMoney(12'345'678, true), "12345678"},
                 {FormatMoney(20'000'000'000, false), "20B"},
                 {FormatMoney(1'000'000'000'000, false), "1aa"},
                 {FormatMoney(INT64_MAX, false), "9cc"}});
}

TEST(Formatting, Durations)
{
    using namespace NumberFormatter;
    // Without the full form FormatTimeString keeps the two largest units that are not zero: 86701
    // seconds are 1d 0h 5m 1s and give "1d 5m ", with a blank at the end.
    // ConvertTimeInSecondToString changes units as it grows, so "01:02" is 62 minutes in one row
    // and 26 hours in another.
    ExpectTexts({{FormatTimeString(0.9, false), "0s"},
                 {FormatTimeString(3661.0, false), "1h 1m "},
                 {FormatTimeString(86701.0, false), "1d 5m "},
                 {FormatTimeString(std::int64_t{90061}, true), "1d 1h 1m 1s "},
                 {ConvertTimeToDayHoursMinuteSeconds(Span(2, 5, 1, 0)), "2d 5h"},
                 {ConvertTimeToDayHoursMinuteSeconds(Span(0, 0, 4, 0)), "4m 0s"},
                 {ConvertTimeToHoursMinuteSeconds(Span(2, 1, 5, 7)), "49:05:07"},
                 {StringHelper::ConvertTimeInSecondToString(59.4f), "00:59"},
                 {StringHelper::ConvertTimeInSecondToString(3720.f), "01:02"},
                 {StringHelper::ConvertTimeInSecondToString(93600.f), "01:02"},
                 {StringExtensions::AutoConvert(Span(1, 0, 0, 0)), "1d0h"},
                 {StringExtensions::AutoConvert(Span(0, 3, 15, 0)), "3h15mn"},
                 {StringExtensions::AutoConvert(Span(0, 0, 0, 59)), "0mn59s"},
                 {DateTimeHelper::GetFormattedTimeDHM(Span(123, 2, 3, 0)), "123d 02h 03m"},
                 {DateTimeHelper::GetFormattedTimeHMS(Span(1, 7, 5, 9)), "07:05:09"}});
    // Hours are the largest unit allowed and are listed although the hour part is 0, since two
    // days lie above it. The limit of two then leaves out the seconds.
    EXPECT_THAT(GetNeededSuffixesOrdered(Span(2, 0, 4, 5), 2, TimeSuffix::h),
                ElementsAre(TimeSuffix::h, TimeSuffix::m));
    // An empty span still needs one unit to be shown, and that is seconds.
    EXPECT_THAT(GetNeededSuffixesOrdered({}, 2, TimeSuffix::d), ElementsAre(TimeSuffix::s));
}

TEST(Formatting, MarkersAndTags)
{
    using namespace StringHelper;
    using namespace StringFormatter::RichTextExtensions;
    // Only the first pair of parentheses goes, together with its contents but not the blanks
    // around it; an empty or reversed pair is left alone. The closing marker is searched for after
    // the opening one. An empty closing marker means up to the end, a missing one gives an empty
    // text.
    ExpectTexts({{RemoveBetweenParenthesis("Coin (Medium) (x)"), "Coin  (x)"},
                 {RemoveBetweenParenthesis("a()b"), "a()b"},
                 {RemoveBetweenParenthesis(")a("), ")a("},
                 {GetBetweenString("]a[b]c", "[", "]"), "b"},
                 {GetBetweenString("a[b]c", "[", "]", true), "[b]"},
                 {GetBetweenString("a[b]c", "[", ""), "b]c"},
                 {GetBetweenString("a[b", "[", "]"), ""},
                 {Red(Bold("x")), "<b><color=red>x</color></b>"},
                 {Size("", 40), "<size=40></size>"}});
}

TEST(Formatting, StylesAddToTheBuilderTheyAreGiven)
{
    using namespace StringFormatter::RichTextExtensions;
    StringFormatter::FormattedStringBuilder text("x");
    // A style wraps the innermost text, so the outer call ends up as the inner tag. The result is
    // not used here because the builder itself is changed.
    Red(Bold(text));
    EXPECT_EQ(text.ToString(), "<b><color=red>x</color></b>");

    // The same builder is returned, and later styles go inside the tags it already has.
    EXPECT_EQ(&Size(Italic(text), 40), &text);
    EXPECT_EQ(std::string(text), "<b><color=red><i><size=40>x</size></i></color></b>");
}

} // namespace
} // namespace Vexlo

/*
 * Checks helpers that work without a scene: rounding, time spans at their limits, version texts
 * and list functions. Each case passes literal values and compares the result, but the list test
 * keeps one vector throughout, and its later lines rely on the order that OrderBy gave it.
 */
#include "core/helpers/compare_version.h"
#include "core/helpers/date_time_helper.h"
#include "core/helpers/linq_helper.h"
#include "core/helpers/math_helper.h"

#include <gmock/gmock.h>

using Platform::TimeSpan;
using testing::ElementsAre;

namespace Vexlo
{
namespace
{

TEST(MathHelper, RoundsPositiveHalvesUpAndNegativeOnesToEven)
{
    // 2.5 tells this rule from rounding halves to even, which would give 2; -1.5 tells it from
    // rounding them all up, which would give -1.
    for (const auto& [value, rounded] : {std::pair{2.5f, 3}, {3.5f, 4}, {-2.5f, -2}, {-1.5f, -2}, {2.4f, 2}})
        EXPECT_EQ(MathHelper::RoundCeilToInt(value), rounded) << value;
    EXPECT_EQ(MathHelper::RoundCeilToIntGreaterZero(0.3f), 1);
    EXPECT_EQ(MathHelper::RoundCeilToIntGreaterZero(-0.7f), -1);
}

TEST(DateTimeHelper, SafeAddStopsAtTheLimits)
{
    EXPECT_EQ(DateTimeHelper::SafeAdd(TimeSpan::Max(), TimeSpan(1)), TimeSpan::Max());
    EXPECT_EQ(DateTimeHelper::SafeAdd(TimeSpan(-1), TimeSpan::Min()), TimeSpan::Min());
    // The negative range reaches one further than the positive, so the two limits add up to -1
    // without overflow.
    EXPECT_EQ(DateTimeHelper::SafeAdd(TimeSpan::Max(), TimeSpan::Min()), TimeSpan(-1));
}

TEST(CompareVersion, ComparesNumbersAndRejectsOtherTexts)
{
    // Parts compare as numbers, so 10 beats 9, and a missing part ranks below a written 0.
    EXPECT_TRUE(CompareVersion::IsHigher("1.10", "1.9.5"));
    EXPECT_TRUE(CompareVersion::IsLower("1.2", "1.2.0"));
    EXPECT_TRUE(CompareVersion::IsEqual("1.02.3.4", "1.2.3.4"));
    for (const char* text : {"", "1", "1.", "1.x", "1.-2", "1.2.3.4.5", "1.99999999999"})
        EXPECT_THROW(CompareVersion::IsEqual(text, "1.0"), std::invalid_argument) << text;
}

TEST(LinqHelper, FillsTheCallersContainersAndFailsOnEmptyListsAndRepeatedKeys)
{
    using namespace LinqHelper;
    const auto itself = [](int n) { return n; };
    const auto isOdd = [](int n) { return n % 2 == 1; };
    std::vector items{3, 1, 2};
    EXPECT_EQ(&OrderBy(items, itself), &items);
    EXPECT_THAT(items, ElementsAre(1, 2, 3));

    std::vector results{9};
    // The 9 already in `results` must go: the helpers replace what the container held.
    EXPECT_THAT(Where(items, results, isOdd), ElementsAre(1, 3));
    EXPECT_THAT(Select(items, results, std::negate()), ElementsAre(-1, -2, -3));
    EXPECT_EQ(Max(items, std::negate()), -1);
    EXPECT_EQ(Find(items, std::not_fn(isOdd)), 2);
    EXPECT_THROW(Min(std::vector<int>(), itself), std::out_of_range);

    std::map<bool, int> byOddness;
    // Of 1, 2 and 3, the 3 repeats the key `true` and throws; the two entries made before it stay.
    EXPECT_THROW(ToDictionary(items, byOddness, isOdd), std::invalid_argument);
    EXPECT_EQ(byOddness.size(), 2u);
}

} // namespace
} // namespace Vexlo

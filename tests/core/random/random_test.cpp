/*
 * Pins down the random helpers in two ways. Where a seed is given, exact results are expected,
 * since levels depend on them; elsewhere many draws are gathered and the set of values that turned
 * up is compared.
 */
#include "core/helpers/math_helper.h"
#include "core/random/random_helper.h"
#include "core/random/random_pro.h"
#include "core/random/random_utils.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace Vexlo
{
namespace
{

// 500 draws make it practically certain that each likely outcome turns up. The set drops how often
// it did, so odds are not checked.
std::set<int> Outcomes(auto draw)
{
    std::set<int> outcomes;
    for (int i = 0; i < 500; ++i)
        outcomes.insert(draw());
    return outcomes;
}

TEST(SubtractiveRandom, GivesTheDrawsThatLevelsWereMadeWith)
{
    SubtractiveRandom random(0);
    EXPECT_THAT((std::array{random.Next(), random.Next(), random.Next()}),
                ElementsAre(1559595546, 1755192844, 1649316166));
    // The first draw as a fraction: 1559595546 / 2147483647 = 0.726.
    EXPECT_EQ(SubtractiveRandom(0).NextDouble(), 0.7262432699679598);
    // The sign of a seed is ignored. INT_MIN has no positive partner in an int, so it counts as
    // INT_MAX.
    EXPECT_EQ(SubtractiveRandom(-77).Next(), SubtractiveRandom(77).Next());
    EXPECT_EQ(SubtractiveRandom(INT_MIN).Next(), SubtractiveRandom(INT_MAX).Next());
    // The second draw is even, so the first counts downwards from the middle of the range.
    EXPECT_EQ(SubtractiveRandom(0).Next(INT_MIN, INT_MAX), -1559595548);
}

TEST(SeededDraws, DependOnlyOnTheirArguments)
{
    // 10 + 0.726 * 100, rounded down.
    EXPECT_EQ(RandomHelper::RangeWithSeed(0, 10, 110), 82);
    // An empty range gives its lower bound, while a reversed one throws.
    EXPECT_EQ(RandomHelper::RangeWithSeed(5, 3, 3), 3);
    EXPECT_THROW(RandomHelper::RangeWithSeed(5, 4, 3), std::invalid_argument);
    EXPECT_THROW(RandomUtils::SampleWithSeed(std::vector<int>(), 1), std::out_of_range);

    // The shuffle goes on with seed 0's second and third draws, 0.817 and 0.768, then its fourth, 0.558.
    std::vector list{0, 1, 2, 3, 4, 5};
    // 0.726 * 6 = 4.36, so index 4. This must run before the shuffle, which continues its
    // sequence.
    EXPECT_EQ(RandomUtils::SampleWithSeed(list, 0), 4);
    RandomUtils::Shuffle(list);
    // Filled from the back: 0.817 * 6 picks index 4, 0.768 * 5 index 3 and 0.558 * 4 index 2.
    EXPECT_THAT(std::span(list).last(3), ElementsAre(2, 3, 4));
}

TEST(RandomPicks, ReachExactlyTheOutcomesTheyShould)
{
    RandomPro random(1);
    MathHelper::SetRandomSeed(1);
    EXPECT_THAT(Outcomes([&] { return random.RangeFromTo(2, 4); }), ElementsAre(2, 3, 4));
    EXPECT_THAT(Outcomes([&] { return random.Range(2, 4); }), ElementsAre(2, 3));
    EXPECT_THAT(Outcomes([&] { return random.WeightRandom(std::map<int, float>{{7, 1}, {8, 0}, {9, 2}}).first; }),
                ElementsAre(7, 9));
    EXPECT_THAT(Outcomes([&] { return *random.SampleWhere(std::vector{1, 2, 3, 4}, [](int n) { return n > 2; }); }),
                ElementsAre(3, 4));
    EXPECT_THAT(Outcomes([] { return RandomUtils::WeightRandom({0.f, 0.f}); }), ElementsAre(0));
    // Zero and negative ratios are never picked; with no positive ratio, as in the next check,
    // each index below the second argument can come.
    EXPECT_THAT(Outcomes([] { return MathHelper::GetRandomIndexByRatioList(std::vector{0, 3, -1, 3}, 9); }),
                ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([] { return MathHelper::GetRandomIndexByRatioList(std::vector{0, 0}, 3); }),
                ElementsAre(0, 1, 2));
    // Here the list names the indices to leave out of 0 to 3.
    EXPECT_THAT(Outcomes([] { return MathHelper::GetRandomIndexByList({0, 2}, 4); }), ElementsAre(1, 3));
}

} // namespace
} // namespace Vexlo

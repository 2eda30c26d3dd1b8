/*
 * Checks that a seed makes the draws repeatable and that ranges keep to their bounds.
 */
#include "platform/platform_test.h"
#include "platform/random.h"

namespace Platform
{
namespace
{

using RandomDraws = PlatformTest;

TEST_F(RandomDraws, ASeedRepeatsAndRangesKeepTheirEnds)
{
    const auto draw = [] {
        std::vector<int> numbers(200);
        // The upper end is exclusive for whole numbers, so -2 to 3 yields -2 to 2.
        std::ranges::generate(numbers, [] { return Random::Range(-2, 3); });
        return numbers;
    };
    Random::Seed(7);
    const std::vector<int> first = draw();
    Random::Seed(7);
    // Drawn after seeding on purpose: UUIDs mustn't use up or follow the seeded sequence.
    EXPECT_NE(Random::NewUuid(), Random::NewUuid());
    EXPECT_EQ(draw(), first);

    EXPECT_THAT(std::set(first.begin(), first.end()), testing::ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_EQ(Random::Range(4, 4), 4);
    for (int i = 0; i < 200; ++i)
        EXPECT_NEAR(Random::Range(10.f, 12.f), 11.f, 1.f);
}

} // namespace
} // namespace Platform

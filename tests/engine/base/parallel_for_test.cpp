/*
 * Lets two of 200 indices throw, then checks that ParallelFor still ran each index once and passed
 * on the failure of index 40, not 150.
 */
#include "engine/base/parallel_for.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Engine
{
namespace
{

TEST(ParallelFor, DoesEveryIndexOnceAndGivesTheFailureOfTheLowest)
{
    constexpr size_t kCount = 200;
    std::vector<int> runs(kCount, 0);
    const auto work = [&](size_t i) {
        // Each index has its own element, so the increments need no lock.
        ++runs[i];
        if (i == 150 || i == 40)
            throw std::runtime_error(std::to_string(i));
    };

    try
    {
        ParallelFor(kCount, work);
        FAIL() << "nothing was thrown";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "40");
    }
    EXPECT_EQ(runs, std::vector<int>(kCount, 1));
    EXPECT_NO_THROW(ParallelFor(0, work));
}

} // namespace
} // namespace Engine

/*
 * Checks which handlers a Signal runs after registrations are removed, added or orphaned, read
 * from the total that a Tally gathers.
 */
#include "engine/base/signal.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

struct Tally : Trackable
{
    void Add(int amount) { total += amount; }
    void AddOne() { ++total; }

    int total = 0;
};

TEST(Signal, RemovesOneRegistrationOfTheNamedMethod)
{
    Tally tally;
    Signal<int> signal;
    signal.Add(&tally, &Tally::Add);
    signal.Add(&tally, &Tally::Add);
    signal.Add(&tally, &Tally::AddOne);
    signal.Remove(&tally, &Tally::Add);
    signal(10);
    // One Add is left to give 10, and AddOne gives 1.
    EXPECT_EQ(tally.total, 11);
}

TEST(Signal, ChangesDuringACallWaitForTheNextButADeadOwnerIsSkippedAtOnce)
{
    Tally tally;
    auto doomed = std::make_unique<Tally>();
    Signal<int> signal;
    signal.Add(&tally, [&] {
        doomed.reset();
        signal.RemoveAll(&tally);
        signal.Add(&tally, &Tally::AddOne);
    });
    signal.Add(doomed.get(), [] { FAIL(); });
    signal.Add(&tally, &Tally::Add);

    signal(10);
    // Add was removed during this call yet still runs and gives 10. AddOne, registered meanwhile,
    // first runs in the second call and makes it 11.
    EXPECT_EQ(tally.total, 10);
    signal(10);
    EXPECT_EQ(tally.total, 11);
}

} // namespace
} // namespace Engine

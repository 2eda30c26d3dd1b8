/*
 * Checks that a reset clears the state of a run even when a destructor creates some of it anew.
 */
#include "platform/run_state.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

struct Counter
{
    int value = 0;
};

struct TouchesCounterAtTheEnd
{
    ~TouchesCounterAtTheEnd() { RunState<Counter>().value = 7; }
};

TEST(RunState, AResetForgetsEvenWhatADestructorRevived)
{
    RunState<TouchesCounterAtTheEnd>();
    RunState<Counter>().value = 3;
    EXPECT_EQ(RunState<Counter>().value, 3);

    // The destructor asks for the counter during the reset and sets it to 7, which has to be
    // forgotten too.
    ResetRunState();
    EXPECT_EQ(RunState<Counter>().value, 0);
}

} // namespace
} // namespace Platform

/*
 * Runs small coroutines on a component and checks how waits, failures, switching off and stopping
 * affect them. Runner's routines leave their progress in its count, which the tests read after
 * driving the loop for a set time or number of frames. Each test gets a new runner, so counts
 * begin at zero.
 */
#include "engine/engine_test.h"
#include "engine/loop/time.h"

namespace Engine
{
namespace
{

struct Runner : Component
{
    Routine IECount(Wait wait)
    {
        for (;;)
        {
            co_await wait;
            ++count;
        }
    }

    Routine IEFail()
    {
        co_await NextFrame();
        throw std::runtime_error("inner");
    }

    Routine IEOuter()
    {
        co_await IEFail();
        ++count;
    }

    Routine IESwitchOff()
    {
        object().SetActive(false);
        ++count;
        co_await NextFrame();
        ++count;
    }

    Routine IEHold([[maybe_unused]] std::shared_ptr<void> held) { co_await Seconds(10.f); }

    int count = 0;
};

class RoutineTest : public EngineTest
{
protected:
    Runner& runner = Scene::Create("runner").Add<Runner>();
};

TEST_F(RoutineTest, EachWaitFollowsItsOwnClock)
{
    // At half speed, 2 real seconds make 1 game second: Seconds(0.25) ends 4 times,
    // RealSeconds(0.25) 8 times, and 50 fixed steps fit in.
    Time::SetTimeScale(0.5f);
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 120}, {EndOfFrame(), 120}, {Seconds(0.25f), 4}, {RealSeconds(0.25f), 8}, {FixedStep(), 50}};
    for (const auto& [wait, expected] : cases)
    {
        runner.count = 0;
        RoutineHandle handle = runner.StartRoutine(runner.IECount(wait));
        RunSeconds(2.f);
        // IECount never returns, so without this it would go on adding to the next case's count.
        handle.Stop();
        EXPECT_EQ(runner.count, expected) << static_cast<int>(wait.kind);
    }
}

TEST_F(RoutineTest, AFailureInANestedRoutineEndsTheOuterOneAndIsLogged)
{
    const RoutineHandle handle = runner.StartRoutine(runner.IEOuter());
    RunFrames(2);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(runner.count, 0);
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre("inner"));
}

TEST_F(RoutineTest, ARoutineThatSwitchesItsObjectOffEndsAtItsNextWait)
{
    runner.StartRoutine(runner.IESwitchOff());
    runner.object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(runner.count, 1);
}

TEST_F(RoutineTest, WhatAStoppedRoutineHeldMayStopAndStartRoutinesAsItGoes)
{
    // A shared_ptr given a deleter calls it even for a null pointer, so this runs once the
    // coroutine that holds it is destroyed.
    std::shared_ptr<void> cleanUp(nullptr, [this](void*) {
        runner.StopAllRoutines();
        runner.StartRoutine(runner.IECount(NextFrame()));
    });
    runner.StartRoutine(runner.IEHold(std::move(cleanUp))).Stop();
    runner.StartRoutine(runner.IEHold(nullptr));
    runner.StartRoutine(runner.IEHold(nullptr));
    RunFrames(3);
    // Two rather than three fits a clean-up that runs in the first frame, leaving two frames to
    // the routine it starts.
    EXPECT_EQ(runner.count, 2);
}

} // namespace
} // namespace Engine

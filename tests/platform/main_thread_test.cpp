/*
 * Checks the order, timing and lifetime of tasks on the main thread's queue, and the queue of
 * native dialogs. Tasks run only when the test pumps, directly or through Pass(), so each
 * expectation sees a known moment. Posting is open to other threads, but the tasks still run on
 * the main one.
 */
#include "platform/native_dialog.h"
#include "platform/platform_test.h"

#include <thread>

namespace Platform
{
namespace
{

using testing::ElementsAre;
using MainThreadQueue = PlatformTest;

TEST_F(MainThreadQueue, RunsWhatIsDueInOrderAndSurvivesAFailure)
{
    std::string order;
    MainThread::PostDelayed(2, [&] { order += "late "; });
    MainThread::PostDelayed(1, [&] { order += "soon "; });
    MainThread::Post([&] {
        // Posted while the queue is being pumped, so it waits for the next pump. The exception
        // that follows is logged and doesn't keep "now" from running.
        MainThread::Post([&] { order += "next "; });
        throw std::runtime_error("broken");
    });
    MainThread::Post([&] { order += "now "; });

    Pass(0.5);
    EXPECT_EQ(order, "now ");
    // At 2 s both delayed tasks are due in one pump, and they run by due time, not in the order
    // posted.
    Pass(1.5);
    EXPECT_EQ(order, "now next soon late ");
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("broken"));
}

TEST_F(MainThreadQueue, LosesNothingThatOtherThreadsPost)
{
    int count = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&] {
                // The counter needs no lock, as the tasks run on the main thread; one that ran
                // elsewhere would add 0.
                for (int task = 0; task < 1000; ++task)
                    MainThread::Post([&] { count += MainThread::isCurrent(); });
            });
        // Runs while the threads may still be posting. The end of the scope joins them, so the
        // pump after it finds all that is left.
        MainThread::Pump();
    }
    MainThread::Pump();
    EXPECT_EQ(count, 4000);
}

TEST_F(MainThreadQueue, NothingOutlivesItsRun)
{
    MainThread::Post([] { FAIL(); });
    Restart();
    Pass(1);
}

using Dialogs = PlatformTest;

TEST_F(Dialogs, ShowOneAtATime)
{
    std::string pressed;
    NativeDialogs::Show({.title = "First", .buttons = {{"btnOk", "OK", [&] { pressed += "ok "; }}}});
    NativeDialogs::Show({.title = "Second", .buttons = {{"btnClose", "Close", [&] { pressed += "close"; }}}});

    // The second dialog is still waiting, so its button can't be pressed yet.
    EXPECT_FALSE(NativeDialogs::Press("btnClose"));
    EXPECT_TRUE(NativeDialogs::Press("btnOk"));
    EXPECT_EQ(NativeDialogs::current()->title, "Second");
    EXPECT_TRUE(NativeDialogs::Press("btnClose"));
    EXPECT_EQ(pressed, "ok close");
    EXPECT_EQ(NativeDialogs::current(), nullptr);
}

} // namespace
} // namespace Platform

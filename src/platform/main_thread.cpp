#include "platform/main_thread.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/run_state.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::MainThread
{
namespace
{

const std::thread::id kMainThread = std::this_thread::get_id();

// Not a run state, because other threads write here. The run's Schedule empties it when the run ends.
struct Inbox
{
    std::mutex mutex;
    std::vector<Task> tasks;
};

Inbox& inbox()
{
    static auto* s_Inbox = new Inbox();
    return *s_Inbox;
}

std::vector<Task> TakePosted()
{
    const std::scoped_lock lock(inbox().mutex);
    return std::exchange(inbox().tasks, {});
}

struct Schedule
{
    ~Schedule() { TakePosted(); }

    std::multimap<double, Task> delayed; // By the real time at which they are due.
};

} // namespace

bool isCurrent()
{
    return std::this_thread::get_id() == kMainThread;
}

void Post(Task task)
{
    // The schedule has to exist, or the task would outlive the run.
    if (isCurrent())
        RunState<Schedule>();
    const std::scoped_lock lock(inbox().mutex);
    inbox().tasks.push_back(std::move(task));
}

void PostDelayed(double seconds, Task task)
{
    if (seconds > 0)
        RunState<Schedule>().delayed.emplace(Clock::RealTime() + seconds, std::move(task));
    else
        Post(std::move(task));
}

void Pump()
{
    std::vector<Task> due = TakePosted();
    auto& delayed = RunState<Schedule>().delayed;
    const double now = Clock::RealTime();
    while (!delayed.empty() && delayed.begin()->first <= now)
        due.push_back(std::move(delayed.extract(delayed.begin()).mapped()));

    for (const Task& task : due)
        Log::Guarded(task);
}

} // namespace Platform::MainThread

#include "engine/routines/scheduler.h"

#include "engine/loop/time.h"
#include "platform/log.h"
#include "platform/run_state.h"

using Engine::Detail::RoutineRun;
using Platform::Log::Guarded;

namespace Engine
{
namespace
{

// Frame times are floats: without this, a wait of a whole number of frames could last one more.
constexpr double kRoundingSeconds = 1e-5;

double ClockOf(Wait::Kind kind)
{
    return kind == Wait::Kind::RealTime ? Time::unscaledTime() : Time::time();
}

bool IsDue(const RoutineRun& run, Scheduler::Moment moment)
{
    const Wait::Kind kind = run.wait.kind;
    if (kind == Wait::Kind::FixedStep)
        return moment == Scheduler::Moment::AfterFixedStep;
    if (kind == Wait::Kind::EndOfFrame)
        return moment == Scheduler::Moment::EndOfFrame;
    if (moment != Scheduler::Moment::AfterUpdate || run.frame == Time::frameCount())
        return false;
    return kind == Wait::Kind::Condition ? run.wait.isOver() : ClockOf(kind) + kRoundingSeconds >= run.deadline;
}

} // namespace

Scheduler& Scheduler::Get()
{
    return Platform::RunState<Scheduler>();
}

RoutineHandle Scheduler::Start(const Trackable& owner, Routine routine)
{
    RoutineRun& run = *m_Runs.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine)));
    run.waiting = run.routine.m_Frame;
    RoutineHandle handle;
    handle.m_Run = run;
    Resume(run);
    return handle;
}

void Scheduler::StopAll(const Trackable& owner)
{
    for (const auto& run : m_Runs)
        if (run->owner == &owner)
            run->isOver = true;
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Wait& wait)
{
    m_Current->waiting = waiting;
    m_Current->deadline = ClockOf(wait.kind) + wait.seconds;
    m_Current->frame = Time::frameCount();
    // A copy, as a wait may be kept and awaited again.
    m_Current->wait = wait;
}

void Scheduler::ResumeDue(Moment moment)
{
    for (size_t i = 0, count = m_Runs.size(); i < count; ++i)
    {
        RoutineRun& run = *m_Runs[i];
        bool isDue = false;
        if (run.isRunning() && !Guarded([&] { isDue = IsDue(run, moment); }))
            run.isOver = true;
        if (isDue && run.isRunning())
            Resume(run);
    }

    // Freed only once the list is whole again: a destructor in a routine's frame may start or stop routines.
    std::vector<std::unique_ptr<RoutineRun>> ended;
    for (std::unique_ptr<RoutineRun>& run : m_Runs)
        if (!run->isRunning())
            ended.push_back(std::move(run));
    std::erase(m_Runs, nullptr);
}

void Scheduler::Resume(RoutineRun& run)
{
    RoutineRun* const outer = std::exchange(m_Current, &run);
    run.waiting.resume();
    m_Current = outer;

    if (run.routine.m_Frame.done())
    {
        run.isOver = true;
        Guarded([&] { run.routine.await_resume(); });
    }
}

} // namespace Engine

/*
 * Connects coroutines to the frame loop: awaiting a `Wait` parks the innermost coroutine with the
 * scheduler, while awaiting a `Routine` passes control straight into the nested frame, whose final
 * suspend jumps back to the caller.
 */
#include "engine/routines/routine.h"

#include "engine/routines/scheduler.h"

namespace Engine
{

void Wait::await_suspend(std::coroutine_handle<> waiting)
{
    Scheduler::Get().Suspend(waiting, *this);
}

Wait NextFrame()
{
    return {Wait::Kind::Frame};
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0.f, std::move(condition)};
}

Wait FixedStep()
{
    return {Wait::Kind::FixedStep};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

Routine::~Routine()
{
    if (m_Frame)
        m_Frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller)
{
    m_Frame.promise().caller = caller;
    // Returning the handle starts the nested routine at once; `caller` is set first because the
    // final suspend resumes it.
    return m_Frame;
}

void Routine::await_resume() const
{
    if (m_Frame.promise().failure)
        std::rethrow_exception(m_Frame.promise().failure);
}

bool RoutineHandle::isRunning() const
{
    return m_Run && m_Run->isRunning();
}

void RoutineHandle::Stop()
{
    if (m_Run)
        m_Run->isOver = true;
}

Wait RoutineHandle::operator co_await() const
{
    // The lambda holds a copy of the handle, so the wait does not depend on the awaited one.
    return Until([self = *this] { return !self.isRunning(); });
}

} // namespace Engine

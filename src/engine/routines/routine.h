#pragma once

#include "engine/base/ref.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace Engine
{

namespace Detail
{
struct RoutineRun;
}

// What a routine can `co_await`. A wait always lasts until a later point of the frame loop.
struct Wait
{
    enum class Kind
    {
        Frame,
        GameTime,
        RealTime,
        Condition,
        FixedStep,
        EndOfFrame,
    };

    Kind kind = Kind::Frame;
    float seconds = 0.f;
    std::function<bool()> isOver;

    bool await_ready() const { return kind == Kind::Condition && isOver(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

Wait NextFrame();
// Game time, which the time scale slows down.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Asked once a frame; no wait at all when it holds already.
Wait Until(std::function<bool()> condition);
// Until after the next physics step.
Wait FixedStep();
// Until after the late update.
Wait EndOfFrame();

// A function that waits over frames. It runs when a component starts it or another routine awaits it.
// It outlives its caller, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always
    {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().caller; }
    };

    struct promise_type
    {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return m_Frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    // Passes on the exception that ended the routine, if one did.
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// A started routine. Dropping the handle does not stop it.
class RoutineHandle
{
public:
    RoutineHandle() = default;

    bool isRunning() const;
    void Stop();

    // Waits until the routine has ended.
    Wait operator co_await() const;

private:
    friend class Scheduler;

    Ref<Detail::RoutineRun> m_Run;
};

} // namespace Engine

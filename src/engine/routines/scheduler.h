#pragma once

#include "engine/routines/routine.h"

#include <memory>
#include <vector>

namespace Engine
{

struct Detail::RoutineRun : Trackable
{
    RoutineRun(const Trackable& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    bool isRunning() const { return !isOver && owner; }

    Ref<const Trackable> owner;
    Routine routine;
    // The innermost of the nested routines, and what it waits for.
    std::coroutine_handle<> waiting;
    Wait wait;
    double deadline = 0.0;
    int frame = 0;
    // Only marked: a routine may be stopped from inside itself, so its frame is freed later.
    bool isOver = false;
};

// Resumes the started routines, in the order they were started.
class Scheduler
{
public:
    enum class Moment
    {
        AfterUpdate,
        AfterFixedStep,
        EndOfFrame,
    };

    static Scheduler& Get();

    RoutineHandle Start(const Trackable& owner, Routine routine);
    void StopAll(const Trackable& owner);
    void Suspend(std::coroutine_handle<> waiting, Wait& wait);
    void ResumeDue(Moment moment);
    void Discard() { m_Runs.clear(); }

    int count() const { return static_cast<int>(m_Runs.size()); }

private:
    void Resume(Detail::RoutineRun& run);

    std::vector<std::unique_ptr<Detail::RoutineRun>> m_Runs;
    Detail::RoutineRun* m_Current = nullptr;
};

} // namespace Engine

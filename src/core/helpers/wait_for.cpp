/*
 * Keeps the waits that routines share in one run-state record and hands out references to them.
 */
#include "core/helpers/wait_for.h"

#include "platform/run_state.h"

#include <unordered_map>

namespace Vexlo::WaitFor
{
namespace
{

struct Waits
{
    std::unordered_map<float, Wait> timeInterval;
    Wait endOfFrame = Engine::EndOfFrame();
    Wait fixedUpdate = FixedStep();
};

} // namespace

Wait& EndOfFrame()
{
    return Platform::RunState<Waits>().endOfFrame;
}

Wait& PhysicsStep()
{
    return Platform::RunState<Waits>().fixedUpdate;
}

Wait& Seconds(float seconds)
{
    // A value asked for before finds its stored wait, which `try_emplace` leaves as it is; map
    // growth does not move it.
    return Platform::RunState<Waits>().timeInterval.try_emplace(seconds, Engine::Seconds(seconds)).first->second;
}

Routine Seconds(float seconds, std::function<void()> callback)
{
    co_await Seconds(seconds);
    callback();
}

} // namespace Vexlo::WaitFor

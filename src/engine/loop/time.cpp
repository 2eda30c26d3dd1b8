/*
 * Advances game time and real time once a frame, and deals game time out in fixed steps.
 * BeginFrame adds the scaled frame length to `unsimulated`, and NextFixedStep takes one step at a
 * time from it. What is left carries over to the next frame.
 */
#include "engine/loop/time.h"

#include "platform/run_state.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Time
{
namespace
{

// Keeps even a tester's time scale from making a frame that never ends.
constexpr float kMaxTimeScale = 100.f;

struct Clocks
{
    double time = 0.0;
    double unscaledTime = 0.0;
    double unsimulated = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    int frameCount = 0;
    bool isInFixedStep = false;
};

Clocks& clocks()
{
    return Platform::RunState<Clocks>();
}

} // namespace

float deltaTime()
{
    return clocks().isInFixedStep ? kFixedDeltaTime : clocks().deltaTime;
}

float unscaledDeltaTime()
{
    return clocks().unscaledDeltaTime;
}

double time()
{
    return clocks().time;
}

double unscaledTime()
{
    return clocks().unscaledTime;
}

int frameCount()
{
    return clocks().frameCount;
}

float timeScale()
{
    return clocks().timeScale;
}

void SetTimeScale(float scale)
{
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0.f))
        throw std::invalid_argument("The time scale cannot be negative");
    // At the highest scale, the longest frame of 0.1 seconds becomes 10 seconds of game time,
    // about 500 steps.
    clocks().timeScale = std::min(scale, kMaxTimeScale);
}

float fixedStepFraction()
{
    // With 0.01 seconds left over, this gives 0.5.
    return std::min(static_cast<float>(clocks().unsimulated) / kFixedDeltaTime, 1.f);
}

void BeginFrame(float realSeconds)
{
    Clocks& state = clocks();
    state.unscaledDeltaTime = std::clamp(realSeconds, 0.f, kMaxDeltaTime);
    state.deltaTime = state.unscaledDeltaTime * state.timeScale;
    state.unscaledTime += state.unscaledDeltaTime;
    state.time += state.deltaTime;
    state.unsimulated += state.deltaTime;
    ++state.frameCount;
}

bool NextFixedStep()
{
    Clocks& state = clocks();
    // A frame of 0.05 seconds with nothing left from before gives two steps and leaves 0.01.
    state.isInFixedStep = state.unsimulated >= kFixedDeltaTime;
    if (state.isInFixedStep)
        state.unsimulated -= kFixedDeltaTime;
    return state.isInFixedStep;
}

} // namespace Engine::Time

/*
 * Runs one frame of the game in a fixed order and passes application events on to the components.
 * Each frame first updates the clocks and input, then runs the due physics steps, the update hooks
 * with their tweens and routines, and last the layouts and GUI. Pause, focus and frame rate live
 * in the run's state, which Reset clears.
 */
#include "engine/loop/loop.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout_group.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/physics/physics_scene.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene_state.h"
#include "engine/tween/tween_runner.h"
#include "platform/clock.h"
#include "platform/main_thread.h"
#include "platform/run_state.h"

namespace Engine::Loop
{
namespace
{

struct LoopState
{
    int targetFrameRate = 60;
    bool isPaused = false;
    bool hasFocus = true;
};

LoopState& state()
{
    return Platform::RunState<LoopState>();
}

void RunFixedStep(SceneState& scene)
{
    scene.RunPhase(Hook::FixedUpdate);
    PhysicsScene::Get().Step();
    Scheduler::Get().ResumeDue(Scheduler::Moment::AfterFixedStep);
}

} // namespace

void RunFrame(float realSeconds)
{
    SceneState& scene = SceneState::Get();
    Platform::Clock::Advance(realSeconds);
    Time::BeginFrame(realSeconds);
    // Clocks and input are set before any of the phases below, so they all see the same frame.
    Input::BeginFrame();
    scene.StartNewcomers();
    Platform::MainThread::Pump();
    CanvasSystem::BeginFrame();

    // May run no step or several, depending on how much game time has gathered. The loop has to go
    // on until the answer is false, which also switches deltaTime back to the frame's length.
    while (Time::NextFixedStep())
        RunFixedStep(scene);
    PhysicsScene::Get().Interpolate(Time::fixedStepFraction());

    scene.RunPhase(Hook::Update);
    TweenRunner::Get().Update();
    Scheduler::Get().ResumeDue(Scheduler::Moment::AfterUpdate);

    scene.RunPhase(Hook::LateUpdate);
    // Comes after LateUpdate, so that changes made there are laid out within the same frame.
    UpdateRunningLayouts();
    scene.RunPhase(Hook::Gui);
    // The GUI hook is where widgets are called, so the pass can be closed only after it.
    Gui::EndPass();
    Scheduler::Get().ResumeDue(Scheduler::Moment::EndOfFrame);
    scene.EndFrame();
}

void SetPaused(bool isPaused)
{
    // Components hear only of real changes; setting the same value again does nothing.
    if (std::exchange(state().isPaused, isPaused) != isPaused)
        SceneState::Get().Broadcast([=](Component& component) { component.OnApplicationPause(isPaused); });
}

bool isPaused()
{
    return state().isPaused;
}

void SetFocus(bool hasFocus)
{
    if (std::exchange(state().hasFocus, hasFocus) != hasFocus)
        SceneState::Get().Broadcast([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Quit()
{
    SceneState::Get().Broadcast(&Component::OnApplicationQuit);
}

void Reset()
{
    // Routines and components go first: their destructors use the other systems.
    Scheduler::Get().Discard();
    TweenRunner::Get().Discard();
    SceneState::Get().Discard();
    // Comes last, because it drops the state that the destructors above may still use.
    Platform::ResetRunState();
}

int targetFrameRate()
{
    return state().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    state().targetFrameRate = std::max(framesPerSecond, 1);
}

} // namespace Engine::Loop

#pragma once

// The frame loop's clocks, in seconds. They stand still within a frame and while the application is paused;
// for the time of day and for real time, see platform/clock.h.
namespace Engine::Time
{

inline constexpr float kFixedDeltaTime = 0.02f;
// A longer frame counts as this long: after a hitch the game slows down rather than jumps, and physics
// never has more than five steps to catch up.
inline constexpr float kMaxDeltaTime = 0.1f;

// The length of this frame in game time; during a fixed step, the length of the step.
float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
int frameCount();

// How fast game time runs: 1 is normal, 0 stops it. Throws for a negative scale.
float timeScale();
void SetTimeScale(float scale);

// How far game time has gone past the last fixed step, as a share of one step.
float fixedStepFraction();

// For the frame loop.
void BeginFrame(float realSeconds);
// True while a fixed step is due; each call that says so takes it.
bool NextFixedStep();

} // namespace Engine::Time

#pragma once

// The frame loop. Whoever hosts the game, a window or a test, calls `RunFrame`; drawing is the host's.
namespace Engine::Loop
{

void RunFrame(float realSeconds);

// The application goes to the background or comes back. The host runs no frames in between.
void SetPaused(bool isPaused);
bool isPaused();
void SetFocus(bool hasFocus);

// Tells the components that the application is closing.
void Quit();

// Ends the run with no callback, as the death of the process would, and forgets all its state.
void Reset();

// Frames a second that a real window aims for.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Engine::Loop

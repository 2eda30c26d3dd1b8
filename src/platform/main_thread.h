#pragma once

#include <functional>

// The queue through which other threads, and services that answer later, reach the game.
// What is still waiting when the run ends is dropped.
namespace Platform::MainThread
{

using Task = std::function<void()>;

// Whether the caller is on the main thread.
bool isCurrent();

// Runs the task at the next pump. Any thread may call this.
void Post(Task task);

// Runs the task at the first pump after that much real time. Main thread only.
void PostDelayed(double seconds, Task task);

// Runs what is due, in order. What those tasks post waits for the next pump; an exception is logged.
void Pump();

} // namespace Platform::MainThread

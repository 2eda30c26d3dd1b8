#pragma once

#include <utility>

namespace Platform
{

namespace Detail
{
void AtEndOfRun(void (*release)());
}

// The one `T` of this run of the game, made on first use. All mutable static state is kept this way, so
// that one process can start the game again as if it had been closed. Main thread only.
template <class T>
T& RunState()
{
    static T* s_State = nullptr;
    if (!s_State)
    {
        s_State = new T();
        Detail::AtEndOfRun([] { delete std::exchange(s_State, nullptr); });
    }
    return *s_State;
}

// Destroys every run state, the newest first.
void ResetRunState();

} // namespace Platform

#pragma once

namespace Engine
{

class Window;

// Runs the frame loop in real time, with the mouse as the finger, until the window is closed or the process gets
// SIGINT or SIGTERM; then tells the components of the quit. Leaving or minimising the window pauses.
void RunInWindow(Window& window);

} // namespace Engine

#pragma once

#include <functional>
#include <string>
#include <vector>

// The way out to the desktop's own programs. No shell is ever involved.
namespace Platform::Desktop
{

// A program, looked up on the PATH, and its arguments.
using Command = std::vector<std::string>;

// Starts the program and does not wait for it. False when it is missing or when there is no desktop.
// `onFailure` runs on the main thread if the program starts but then ends with an error.
bool Launch(const Command& command, std::function<void()> onFailure = {});

// Opens a web address in the browser. Anything but http and https is refused.
bool OpenUrl(const std::string& url);

// Takes the place of starting programs for the rest of this run.
void SetLauncher(std::function<bool(const Command&)> launcher);

} // namespace Platform::Desktop

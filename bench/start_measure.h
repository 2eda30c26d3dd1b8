#pragma once

#include <string>

namespace Vexlo::Bench
{

// The start is timed on a new run of this program, libraries and all, which gets this flag and a data folder.
inline constexpr const char* kFirstFrameFlag = "--first-frame";

// From the start of a process to its first finished picture, on a fresh install.
double MeasureStartMs();

// The new run's part: starts as the game does, and writes a byte to standard output when the picture is finished.
void ShowFirstFrame(const std::string& dataFolder);

} // namespace Vexlo::Bench

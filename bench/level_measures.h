#pragma once

// Measurements of shipped levels as the bot plays them. Each starts a game of its own.
namespace Vexlo::Bench
{

// A frame without drawing, divided by its time inside the physics step.
double MeasureOverhead(int level);

struct FrameTimes
{
    double medianMs = 0.0;
    double p99Ms = 0.0;
};

// Whole frames, from the one after the level's first to its result.
FrameTimes MeasureFrames(int level);

// Until the level's first picture is finished, with none of its meshes, pictures or icons seen before.
double MeasureLevelLoadMs(int level);

// Over twenty levels in a row, of which that is one.
double MeasurePeakMemoryMb(int level);

} // namespace Vexlo::Bench

#pragma once

// Measurements on a level made for them: a wide field with a lane for the hole, and resting items out of its reach.
namespace Vexlo::Bench
{

// The mean frame without drawing, while the hole swallows the same lane of items whatever rests beside it.
double MeasureFieldFrameMs(int restingItems);

// For each frame, drawing included, with the hole moving over bare ground.
double MeasureQuietAllocations();

} // namespace Vexlo::Bench

#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/frame_stats.h"

// Draws the scene as it is now, at the size of `Screen`. Nothing else in the engine needs a graphics context: where
// no window is open, the first of these calls opens an unseen one, and fails if it cannot.
namespace Engine::Renderer
{

// Returns when the picture is finished, so that it can be timed.
FrameStats DrawFrame();

Bitmap Capture();
void Screenshot(const std::filesystem::path& path);

} // namespace Engine::Renderer

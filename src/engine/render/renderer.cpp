/*
 * Paints a frame in the current window and finishes it before returning, so that a capture reads
 * the completed picture and a screenshot saves that capture.
 */
#include "engine/render/renderer.h"

#include "engine/render/gl/frame_painter.h"
#include "engine/window/window.h"

namespace Engine::Renderer
{

FrameStats DrawFrame()
{
    FramePainter& painter = Window::Current().painter();
    const FrameStats stats = painter.Paint();
    painter.Finish();
    return stats;
}

Bitmap Capture()
{
    DrawFrame();
    return Window::Current().painter().ReadPixels();
}

void Screenshot(const std::filesystem::path& path)
{
    Capture().SavePng(path);
}

} // namespace Engine::Renderer

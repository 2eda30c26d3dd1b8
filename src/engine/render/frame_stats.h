#pragma once

#include <cstddef>

namespace Engine
{

// What one frame asked of the graphics driver.
struct FrameStats
{
    int drawCalls = 0;
    int triangles = 0;

    void CountDraw(size_t triangleCount)
    {
        ++drawCalls;
        triangles += static_cast<int>(triangleCount);
    }
};

} // namespace Engine

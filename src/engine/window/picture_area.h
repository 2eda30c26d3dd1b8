#pragma once

#include "engine/math/math.h"

namespace Engine
{

// The part of a window that shows the game, in pixels from the bottom left. The rest is bars.
struct PictureArea
{
    Vec2Int corner{0};
    Vec2Int size{1};

    // All of a window that is shaped like a phone or a tablet, from 9:21 to 3:4; else the middle of it.
    static PictureArea Fit(const Vec2Int& windowPixels)
    {
        const Vec2Int window = glm::max(windowPixels, 1);
        const Vec2Int size = glm::max(glm::min(window, Vec2Int{window.y * 3 / 4, window.x * 21 / 9}), 1);
        return {(window - size) / 2, size};
    }
};

} // namespace Engine

#pragma once

#include "engine/render/gl/program.h"

namespace Engine
{

// Smooths the stair-steps along the edges of a finished picture, in one pass over its pixels. Without a GPU this
// costs far less than drawing with several samples a pixel, which multiplies the rasteriser's work.
class EdgeFilter
{
public:
    EdgeFilter();

    // Paints the picture, its edges smoothed, into the whole of the target that is bound, which is of its size.
    void Paint(unsigned pictureTexture) const;

private:
    Program m_Program;
};

} // namespace Engine

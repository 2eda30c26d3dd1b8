#pragma once

#include <string_view>

namespace Engine
{

// Where the triangles become pixels. The two want the frame handed to them differently: see `FramePainter`.
enum class Rasteriser
{
    Gpu,
    Software, // the driver rasterises on the processor's cores
};

// From the name that the driver gives itself.
Rasteriser RasteriserNamed(std::string_view renderer);
// Asks the driver of the context that is current.
Rasteriser CurrentRasteriser();

} // namespace Engine

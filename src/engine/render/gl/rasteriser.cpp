#include "engine/render/gl/rasteriser.h"

#include <GLES3/gl3.h>
#include <array>

namespace Engine
{

Rasteriser RasteriserNamed(std::string_view renderer)
{
    // The software drivers that offer OpenGL ES 3: Mesa's two and the one that browsers fall back on.
    constexpr std::array kSoftware{"llvmpipe", "softpipe", "SwiftShader"};
    for (const std::string_view name : kSoftware)
        if (renderer.find(name) != std::string_view::npos)
            return Rasteriser::Software;
    return Rasteriser::Gpu;
}

Rasteriser CurrentRasteriser()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return RasteriserNamed(renderer ? renderer : "");
}

} // namespace Engine

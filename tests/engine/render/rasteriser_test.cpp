#include "engine/render/gl/rasteriser.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

// Names as the drivers give them. A software driver taken for a GPU would be given four samples a pixel and the frame
// in one piece; a GPU taken for software would lose its samples.
TEST(RasteriserTest, IsSoftwareOnlyForTheDriversThatRasteriseOnTheProcessor)
{
    const std::pair<const char*, Rasteriser> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", Rasteriser::Software},
        {"softpipe", Rasteriser::Software},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)",
         Rasteriser::Software},
        {"AMD Radeon RX 6700 XT (navi22, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", Rasteriser::Gpu},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Rasteriser::Gpu},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", Rasteriser::Gpu},
        {"Mali-G78", Rasteriser::Gpu},
        {"Adreno (TM) 650", Rasteriser::Gpu},
        {"PowerVR Rogue GE8320", Rasteriser::Gpu},
        {"Apple M1", Rasteriser::Gpu},
        {"", Rasteriser::Gpu},
    };
    for (const auto& [renderer, rasteriser] : cases)
        EXPECT_EQ(RasteriserNamed(renderer), rasteriser) << renderer;
}

} // namespace
} // namespace Engine

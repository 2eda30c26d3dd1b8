#pragma once

namespace Engine
{

// Installed with the system's packages, not shipped.
inline constexpr const char* kMainFace = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
inline constexpr const char* kFallbackFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

} // namespace Engine

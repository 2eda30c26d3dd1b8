#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

// One bit for each layer.
using LayerMask = uint32_t;

// Layers sort objects for physics and for cameras. The game names those it needs.
namespace Layers
{

inline constexpr int kCount = 32;
// Named "Default".
inline constexpr int kDefault = 0;
inline constexpr LayerMask kAll = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

// The layer of that name; a new name takes the next free layer.
int Named(std::string_view name);

} // namespace Layers

} // namespace Engine

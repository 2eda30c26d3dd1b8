/*
 * Hands out layer numbers by name in order of first use, the position in the list being the
 * number.
 */
#include "engine/scene/layers.h"

#include "platform/run_state.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine::Layers
{
namespace
{

struct LayerNames
{
    std::vector<std::string> names{"Default"};
};

} // namespace

int Named(std::string_view name)
{
    std::vector<std::string>& names = Platform::RunState<LayerNames>().names;
    const size_t layer = std::find(names.begin(), names.end(), name) - names.begin();
    // With 32 names stored, an unknown name is at 32 and throws, while a known one is still found.
    if (layer == kCount)
        throw std::length_error("No layer is left for " + std::string(name));
    if (layer == names.size())
        names.emplace_back(name);
    return static_cast<int>(layer);
}

} // namespace Engine::Layers

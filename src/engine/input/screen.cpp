/*
 * Keeps the picture's size for the current run and passes its width on to the device.
 */
#include "engine/input/screen.h"

#include "platform/device.h"
#include "platform/run_state.h"

namespace Engine::Screen
{
namespace
{

struct ScreenState
{
    Vec2Int size{540, 960};
};

} // namespace

Vec2Int size()
{
    return Platform::RunState<ScreenState>().size;
}

void SetSize(const Vec2Int& size)
{
    // At least one pixel each way, so that aspect never divides by zero.
    Platform::RunState<ScreenState>().size = glm::max(size, 1);
    Platform::Device::SetScreenWidth(Screen::size().x);
}

float aspect()
{
    return static_cast<float>(size().x) / static_cast<float>(size().y);
}

} // namespace Engine::Screen

#pragma once

#include "engine/math/math.h"

#include <optional>
#include <string>

namespace Vexlo
{

// Where and how one item is put into a level.
struct ItemData
{
    std::string itemId;
    Engine::Vec3 position{0.f};
    Engine::Vec3 eulerAngle{0.f};
    Engine::Vec3 localScale{1.f};
    bool isStartKinematic = false;
    // Carried over from the items files of older levels.
    std::optional<std::string> cont;
    int oLvl = 0;
};

} // namespace Vexlo

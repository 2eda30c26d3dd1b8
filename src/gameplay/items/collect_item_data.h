#pragma once

#include "core/prelude.h"
#include "engine/canvas/sprite.h"

namespace Vexlo
{

// What the hole has swallowed.
struct CollectItemData
{
    std::string itemID;
    int number = 0;
    Vec3 position{0.f}; // where it was swallowed
    int xp = 0;
    Sprite sprite;

    // An id that is not a known coin is worth nothing, with a warning.
    int GetCoinValue() const;
};

} // namespace Vexlo

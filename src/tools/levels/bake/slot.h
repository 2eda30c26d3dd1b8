#pragma once

#include "gameplay/items/item_kind.h"
#include "tools/levels/bake/level_source.h"

namespace Vexlo
{

using Kinds = std::vector<const ItemKind*>;

// A place for one stack of a piece, and the counters that choose its items.
struct Slot
{
    Vec2 place{0.f};
    int band = 0;
    int index = 0;
    Vec2Int cell{0}; // column and row
    float yaw = 0.f; // for items that turn
    float bottom = 0.f;
};

// Boxes and long things line up with the shape they are in. The rest face the camera.
bool TurnsWithShape(const ItemKind& kind);
// Whether the first side is so much longer than the second that a thing has a direction.
bool IsLong(float side, float otherSide);

// From one slot to the next along x and along z, for the largest of the kinds.
Vec2 Pitch(const Piece& piece, const Kinds& kinds);
// For shapes in which neighbours stand in any direction.
float RoundPitch(const Piece& piece, const Kinds& kinds);

} // namespace Vexlo

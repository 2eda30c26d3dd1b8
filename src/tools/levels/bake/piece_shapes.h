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

// The piece's shape round the origin, sized to its items. Presets are not handled here.
std::vector<Slot> ShapeSlots(const Piece& piece, const Kinds& kinds);
// A lattice over the cells with these centres, in the world. Its bands are counted from the edge inwards.
std::vector<Slot> CarpetSlots(const Piece& piece, const Kinds& kinds, const std::vector<Vec2>& cellCenters);

} // namespace Vexlo

#pragma once

#include "tools/levels/bake/slot.h"

namespace Vexlo
{

// The piece's shape round the origin, sized to its items. Presets are not handled here.
std::vector<Slot> ShapeSlots(const Piece& piece, const Kinds& kinds);
// A lattice over the cells with these centres, in the world. Its bands are counted from the edge inwards.
std::vector<Slot> CarpetSlots(const Piece& piece, const Kinds& kinds, const std::vector<Vec2>& cellCenters);

} // namespace Vexlo

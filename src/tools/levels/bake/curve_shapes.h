#pragma once

#include "tools/levels/bake/slot.h"

// The shapes whose items are strung along curves.
namespace Vexlo
{

// Each ring lies as close round the last as its own items allow.
std::vector<Slot> RingSlots(const Piece& piece, const Kinds& kinds);
std::vector<Slot> SpiralSlots(const Piece& piece, const Kinds& kinds);
std::vector<Slot> PathSlots(const Piece& piece, const Kinds& kinds);

} // namespace Vexlo

#include "tools/levels/bake/slot.h"

namespace Vexlo
{

namespace
{
constexpr float kGap = 0.05f;      // between neighbours, in world units
constexpr float kLongFrom = 1.35f; // one side over the other

// The room that an item takes along x and z.
Vec2 Room(const ItemKind& kind)
{
    const Vec3& size = kind.colliders.front().size;
    return (TurnsWithShape(kind) ? Vec2(size.x, size.z) : Vec2(kind.width)) + kGap;
}
} // namespace

bool TurnsWithShape(const ItemKind& kind)
{
    const ItemShape& shape = kind.colliders.front();
    const auto [shorter, longer] = std::minmax(shape.size.x, shape.size.z);
    return shape.type == ItemShape::Type::Box || IsLong(longer, shorter);
}

bool IsLong(float side, float otherSide)
{
    return side > kLongFrom * otherSide;
}

Vec2 Pitch(const Piece& piece, const Kinds& kinds)
{
    Vec2 pitch(piece.spacing);
    for (const ItemKind* kind : kinds)
        pitch = glm::max(pitch, Room(*kind));
    return pitch;
}

float RoundPitch(const Piece& piece, const Kinds& kinds)
{
    return std::max(piece.spacing, std::ranges::max(kinds, {}, &ItemKind::width)->width + kGap);
}

} // namespace Vexlo

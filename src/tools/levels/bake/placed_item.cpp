/*
 * Measures the room between items seen from above. GapTo compares the two along a few directions,
 * and Reach gives each item's extent along one of them, using Turned to allow for its yaw.
 */
#include "tools/levels/bake/placed_item.h"

namespace Vexlo
{

Vec2 Turned(const Vec2& point, float degrees)
{
    if (degrees == 0.f)
        return point;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

float PlacedItem::Reach(const Vec2& direction) const
{
    const ItemShape& shape = kind->colliders.front();
    if (shape.type == ItemShape::Type::Cylinder)
        return shape.size.x / 2.f;
    // Turning the direction back by the yaw spares turning every point of the shape.
    const Vec2 local = Turned(direction, -yaw);
    if (shape.type == ItemShape::Type::Box)
        return (std::abs(local.x) * shape.size.x + std::abs(local.y) * shape.size.z) / 2.f;

    float reach = 0.f;
    for (const Vec3& point : shape.points)
        reach = std::max(reach, point.x * local.x + point.z * local.y);
    return reach;
}

float PlacedItem::GapTo(const PlacedItem& other) const
{
    const Vec2 between = other.place - place;
    const auto gapAlong = [&](const Vec2& axis) {
        const Vec2 towards = glm::dot(between, axis) < 0.f ? -axis : axis;
        return glm::dot(between, towards) - Reach(towards) - other.Reach(-towards);
    };
    // Items on the same spot have no direction between them, and normalizing zero would fail.
    float gap = gapAlong(between == Vec2(0.f) ? Vec2(1.f, 0.f) : glm::normalize(between));
    // One direction with room between them proves that they are apart, so the sides' directions
    // are tried only while they seem to overlap.
    for (const float turn : {yaw, yaw + 90.f, other.yaw, other.yaw + 90.f})
        if (gap < 0.f)
            gap = std::max(gap, gapAlong(Turned({1.f, 0.f}, turn)));
    return gap;
}

} // namespace Vexlo

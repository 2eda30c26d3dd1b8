/*
 * Converts points between an object's plane and the screen through one 3 by 3 matrix in
 * homogeneous coordinates. The way to the screen multiplies and divides by w; the way back uses
 * the inverse, once the plane has passed the visibility test.
 */
#include "engine/canvas/screen_mapping.h"

namespace Engine
{
namespace
{

constexpr float kSmallestDeterminant = 1e-9f;

Vec3 DropDepth(const Vec4& column)
{
    return {column.x, column.y, column.w};
}

} // namespace

// Points of the plane have z = 0, so the matrix's third column would add nothing and is left out.
ScreenMapping::ScreenMapping(const Mat4& localToScreen)
    : m_Matrix(DropDepth(localToScreen[0]), DropDepth(localToScreen[1]), DropDepth(localToScreen[3]))
{}

Vec2 ScreenMapping::ToScreen(const Vec2& local) const
{
    const Vec3 point = m_Matrix * Vec3(local, 1.f);
    return Vec2(point) / point.z;
}

Rect ScreenMapping::ToScreen(const Rect& local) const
{
    // Rotation or perspective can make any corner the outermost, so the box starts at one and
    // grows to hold the other three.
    Rect box{ToScreen(local.min), ToScreen(local.min)};
    for (const Vec2& corner : {Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)})
    {
        const Vec2 pixel = ToScreen(corner);
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box;
}

std::optional<Vec2> ScreenMapping::ToLocal(const Vec2& pixel) const
{
    if (!isVisible())
        return std::nullopt;
    const Vec3 point = glm::inverse(m_Matrix) * Vec3(pixel, 1.f);
    // This z is 1 / w of the point found, so at 0 or below the pixel meets the plane at infinity
    // or behind the camera.
    return point.z > 0.f ? std::optional(Vec2(point) / point.z) : std::nullopt;
}

bool ScreenMapping::isVisible() const
{
    // The first factor is w at the plane's origin.
    return m_Matrix[2].z > 0.f && std::abs(glm::determinant(m_Matrix)) > kSmallestDeterminant;
}

float ScreenMapping::pixelsPerUnit() const
{
    const Vec2 origin = ToScreen(Vec2(0.f));
    return std::max(glm::distance(origin, ToScreen(Vec2(1.f, 0.f))), glm::distance(origin, ToScreen(Vec2(0.f, 1.f))));
}

} // namespace Engine

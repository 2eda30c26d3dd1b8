/*
 * Derives the frustum planes, the camera's axes and the pixel scale from the matrices once, so
 * that culling and size tests need little more than dot products.
 */
#include "engine/render/view.h"

#include <algorithm>

#include <glm/gtc/matrix_access.hpp>

namespace Engine
{

View::View(const Mat4& worldToCamera, const Mat4& projection, float heightInPixels)
    : m_WorldToClip(projection * worldToCamera), m_Right(glm::row(worldToCamera, 0)), m_Up(glm::row(worldToCamera, 1)),
      m_Forward(glm::row(worldToCamera, 2)), m_DepthRow(glm::row(m_WorldToClip, 3)),
      m_PixelsAtUnitDepth(projection[1][1] * heightInPixels / 2.f)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        m_Planes[2 * axis] = m_DepthRow + glm::row(m_WorldToClip, axis);
        m_Planes[2 * axis + 1] = m_DepthRow - glm::row(m_WorldToClip, axis);
    }
    // Unit normals make the dot product in `Sees` a distance in world units, which can be compared
    // with a radius.
    for (Vec4& plane : m_Planes)
        plane /= glm::length(Vec3(plane));
}

bool View::Sees(const Vec3& center, float radius) const
{
    const Vec4 point(center, 1.f);
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) { return glm::dot(plane, point) >= -radius; });
}

float View::PixelsPerUnit(const Vec3& point) const
{
    // Keeps the divisor positive for points at or behind the camera.
    constexpr float kLeastDepth = 0.01f;
    return m_PixelsAtUnitDepth / std::max(glm::dot(m_DepthRow, Vec4(point, 1.f)), kLeastDepth);
}

} // namespace Engine

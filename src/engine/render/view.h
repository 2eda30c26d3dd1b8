#pragma once

#include <array>

#include "engine/math/math.h"

namespace Engine
{

// What a camera sees in one frame.
class View
{
public:
    View() = default;
    View(const Mat4& worldToCamera, const Mat4& projection, float heightInPixels);

    const Mat4& worldToClip() const { return m_WorldToClip; }
    const Vec3& right() const { return m_Right; }
    const Vec3& up() const { return m_Up; }
    const Vec3& forward() const { return m_Forward; }

    bool Sees(const Vec3& center, float radius) const;
    // How many pixels one world unit measures at that point.
    float PixelsPerUnit(const Vec3& point) const;

private:
    Mat4 m_WorldToClip{1.f};
    Vec3 m_Right{1.f, 0.f, 0.f};
    Vec3 m_Up{0.f, 1.f, 0.f};
    Vec3 m_Forward{0.f, 0.f, 1.f};
    std::array<Vec4, 6> m_Planes{}; // their normals point inwards
    Vec4 m_DepthRow{0.f};
    float m_PixelsAtUnitDepth = 0.f;
};

} // namespace Engine

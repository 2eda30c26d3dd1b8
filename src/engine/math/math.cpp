/*
 * Implements the comparisons, rotations and transforms of the math header on top of glm, taking
 * and returning angles in degrees and turning them into radians for the trigonometry.
 */
#include "engine/math/math.h"

#include <limits>

namespace Engine
{

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor of a few denormals lets 0 equal 0, where a relative tolerance alone would be 0 and
    // the strict comparison fail.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Quat FromEuler(const Vec3& degrees)
{
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is where z ends up, and its y is minus the sine of the x angle.
    Vec3 radians(std::asin(std::clamp(-m[2][1], -1.f, 1.f)), std::atan2(m[2][0], m[2][2]),
                 std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    if (std::abs(m[2][1]) > 0.999999f)
        radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0.f};
    return glm::mod(glm::degrees(radians) + 360.f, 360.f);
}

Quat AngleAxis(float degrees, const Vec3& axis)
{
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0.f))
        return kNoRotation;
    // Zero when `up` runs along z; another axis then stands in for it.
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0.f))
        x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scale acts first, along the object's own axes, then the rotation, then the position.
    return {Vec4(axes[0] * scale.x, 0.f), Vec4(axes[1] * scale.y, 0.f), Vec4(axes[2] * scale.z, 0.f),
            Vec4(position, 1.f)};
}

} // namespace Engine

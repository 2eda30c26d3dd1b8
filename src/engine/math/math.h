#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// x is right, y up and z forward. Angles are in degrees.
namespace Engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1.f, 0.f, 0.f};
inline const Vec3 kUp{0.f, 1.f, 0.f};
inline const Vec3 kForward{0.f, 0.f, 1.f};
inline const Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

// Not clamped: eases overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

// Where `value` lies between the two ends, from 0 to 1.
float InverseLerp(float from, float to, float value);

// Equal but for rounding.
bool Approximately(float a, float b);

// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0.f);
}

// A turn about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// The rotation that turns z along `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

} // namespace Engine

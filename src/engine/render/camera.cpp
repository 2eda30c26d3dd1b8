/*
 * Tracks the enabled cameras and converts points between world, viewport and screen. A camera
 * looks along its local +z, and a point's z carries the depth along that axis through the
 * conversions. HalfSizeAt gives the visible half extents at a depth, and both viewport conversions
 * rely on it, which makes them inverses.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "platform/run_state.h"

namespace Engine
{
namespace
{

struct EnabledCameras
{
    std::vector<Camera*> all;
};

std::vector<Camera*>& Enabled()
{
    return Platform::RunState<EnabledCameras>().all;
}

} // namespace

Camera* Camera::Main()
{
    // The earliest enabled perspective camera wins; orthographic ones are passed over.
    const auto found = std::ranges::find(Enabled(), false, &Camera::orthographic);
    return found == Enabled().end() ? nullptr : *found;
}

void Camera::OnEnable()
{
    Enabled().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Enabled(), this);
}

float Camera::aspect() const
{
    return Screen::aspect();
}

Mat4 Camera::worldToCamera() const
{
    // The inverse of the camera's placement: move first, then undo the rotation, whose conjugate
    // is its inverse at unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projection() const
{
    const Vec2 half = HalfSizeAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Vec2 Camera::HalfSizeAt(float depth) const
{
    // Perspective grows with depth: 60 degrees at depth 10 gives about 5.77.
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2.f);
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const
{
    const Vec3 local = glm::conjugate(object().rotation()) * (point - object().position());
    const Vec2 half = HalfSizeAt(local.z);
    // At the camera's own depth a perspective view has no size, so the point counts as the middle
    // instead of dividing by zero.
    const Vec2 fromMiddle = half.y == 0.f ? Vec2{0.f} : Vec2(local) / (2.f * half);
    return {fromMiddle + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const
{
    return WorldToViewportPoint(point) * Vec3(Screen::size(), 1.f);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const
{
    const Vec3 local{(Vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z), point.z};
    return object().position() + object().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const
{
    return ViewportToWorldPoint(point / Vec3(Screen::size(), 1.f));
}

Ray Camera::ScreenPointToRay(const Vec2& point) const
{
    // Joining the near and far points under one pixel suits both projections: perspective rays
    // spread, orthographic ones stay parallel.
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, glm::normalize(ScreenToWorldPoint({point, farClip}) - origin)};
}

} // namespace Engine

#include "engine/render/virtual_camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "platform/run_state.h"

namespace Engine
{
namespace
{

struct EnabledVirtualCameras
{
    std::vector<VirtualCamera*> all; // in the order they were enabled
};

std::vector<VirtualCamera*>& Enabled()
{
    return Platform::RunState<EnabledVirtualCameras>().all;
}

// Eases `value` after a target that went steadily from `from` to `to`. Exact, so alike at every frame rate.
template <class T>
T Chase(const T& value, const T& from, const T& to, float damping, float deltaTime)
{
    if (damping <= 0.f)
        return to;
    if (deltaTime <= 0.f)
        return value;
    const T steadyLag = (to - from) * (damping / deltaTime);
    return to - steadyLag + (value - from + steadyLag) * std::exp(-deltaTime / damping);
}

// Along one axis of the picture, the camera must stay inside a wedge for all points to be seen between two edges.
// The edges are slopes: sideways units for each unit of depth.
struct Wedge
{
    float lowSlope;
    float highSlope;
    float most = std::numeric_limits<float>::max();
    float least = std::numeric_limits<float>::lowest();

    void Include(float sideways, float depth)
    {
        most = std::min(most, sideways - lowSlope * depth);
        least = std::max(least, sideways - highSlope * depth);
    }

    float tipDepth() const { return (most - least) / (highSlope - lowSlope); }
    float MiddleAt(float depth) const { return (most + least + (lowSlope + highSlope) * depth) / 2.f; }
};

} // namespace

VirtualCamera* VirtualCamera::Live()
{
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Enabled())
        if (!live || camera->priority >= live->priority)
            live = camera;
    return live;
}

void VirtualCamera::StepAll(float deltaTime)
{
    for (VirtualCamera* camera : Enabled())
        camera->Step(deltaTime);
}

void VirtualCamera::OnEnable()
{
    Enabled().push_back(this);
    Snap();
}

void VirtualCamera::OnDisable()
{
    std::erase(Enabled(), this);
}

void VirtualCamera::Step(float deltaTime)
{
    if (m_Framed && m_Framed->aspect != Screen::aspect())
        StandToFrame(*m_Framed);
    if (!follow || !framing)
        return;
    const float distance = framing->distance;
    m_Distance = Chase(m_Distance, distance, distance, m_HasFramed ? framing->distanceDamping : 0.f, deltaTime);
    const Vec3 target = Confined(follow->position() + framing->offset, m_Distance);
    m_LookedAt = Chase(m_LookedAt, m_LastTarget, target, m_HasFramed ? framing->followDamping : 0.f, deltaTime);
    // After the easing, so that the followed object does not slip out of that part while the camera catches up.
    m_LookedAt = KeepingFollowedInView(m_LookedAt, m_Distance);
    m_LastTarget = target;
    m_HasFramed = true;
    object().SetPosition(m_LookedAt - object().forward() * m_Distance);
}

Vec3 VirtualCamera::Confined(Vec3 lookedAt, float distance) const
{
    if (!framing->confine)
        return lookedAt;
    const Vec2 edge = HalfView(Screen::aspect());
    const Vec3 forward = object().forward();
    const Rect& part = framing->confinedPart;
    Bounds seen = Bounds::Nothing(); // the ground that the part shows, from the point looked at
    for (int corner = 0; corner < 4; ++corner)
    {
        const Vec2 place = glm::mix(part.min, part.max, glm::bvec2(corner & 1, corner & 2)) * 2.f - 1.f;
        const Vec3 ray = object().rotation() * Vec3(place * edge, 1.f);
        if (ray.y >= 0.f)
            return lookedAt; // that corner sees the sky, which no ground can fill
        seen.Include(ray * (forward.y * distance / ray.y) - forward * distance);
    }
    const Bounds& box = *framing->confine;
    for (const int axis : {0, 2})
    {
        const float least = box.min[axis] - seen.min[axis];
        const float most = box.max[axis] - seen.max[axis];
        lookedAt[axis] = least <= most ? std::clamp(lookedAt[axis], least, most) : (least + most) / 2.f;
    }
    return lookedAt;
}

Vec3 VirtualCamera::KeepingFollowedInView(Vec3 lookedAt, float distance) const
{
    if (!framing->followedBox)
        return lookedAt;
    const Vec2 edge = HalfView(Screen::aspect());
    const Rect& part = framing->followedPart;
    const Vec2 low = (part.min * 2.f - 1.f) * edge;
    const Vec2 high = (part.max * 2.f - 1.f) * edge;
    const Vec3 right = object().rotation() * kRight;
    const Vec3 up = object().rotation() * kUp;
    const Vec3 forward = object().forward();
    // Each side of the part is a plane through the camera; a point is inside where it is on the plane's inner side.
    const std::pair<int, std::array<Vec3, 2>> sides[] = {
        {2, {up - low.y * forward, high.y * forward - up}},
        {0, {right - low.x * forward, high.x * forward - right}},
    };
    const Mat4& toWorld = follow->worldMatrix();
    const Bounds& box = *framing->followedBox;
    // Up and down first: the camera's sideways move does not change that, but its move forward changes how far the
    // sides of the picture reach.
    for (const auto& [axis, inward] : sides)
    {
        const Vec3 camera = lookedAt - forward * distance;
        float least = std::numeric_limits<float>::lowest();
        float most = std::numeric_limits<float>::max();
        for (int corner = 0; corner < 8; ++corner)
        {
            const Vec3 point =
                toWorld * Vec4(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1.f);
            for (const Vec3& normal : inward)
            {
                // Moving the camera by t along the axis keeps the point inside while t × normal[axis] stays below this.
                const float room = glm::dot(normal, point - camera);
                if (normal[axis] > 0.f)
                    most = std::min(most, room / normal[axis]);
                else if (normal[axis] < 0.f)
                    least = std::max(least, room / normal[axis]);
            }
        }
        lookedAt[axis] += least <= most ? std::clamp(0.f, least, most) : (least + most) / 2.f;
    }
    return lookedAt;
}

float VirtualCamera::FieldOfViewAt(float aspect) const
{
    if (aspect <= 0.f || aspect >= narrowestAspect)
        return fieldOfView;
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2.f) * narrowestAspect / aspect;
    return glm::degrees(2.f * std::atan(halfHeight));
}

Vec2 VirtualCamera::HalfView(float aspect) const
{
    return std::tan(glm::radians(FieldOfViewAt(aspect)) / 2.f) * Vec2{aspect, 1.f};
}

void VirtualCamera::Frame(const Bounds& box, Viewports viewports)
{
    m_Framed = FramedBox{box, std::move(viewports)};
    StandToFrame(*m_Framed);
}

void VirtualCamera::StandToFrame(FramedBox& framed)
{
    framed.aspect = Screen::aspect();
    std::optional<Vec3> nearest;
    for (const Rect& viewport : framed.viewports())
    {
        const Vec3 stand = Fit(framed.box, viewport, framed.aspect);
        if (!nearest || stand.z > nearest->z)
            nearest = stand;
    }
    if (nearest)
        object().SetPosition(object().rotation() * *nearest);
}

Vec3 VirtualCamera::Fit(const Bounds& box, const Rect& viewport, float aspect) const
{
    const Vec2 edge = HalfView(aspect);
    const Vec2 low = (viewport.min * 2.f - 1.f) * edge;
    const Vec2 high = (viewport.max * 2.f - 1.f) * edge;
    Wedge across{low.x, high.x};
    Wedge upward{low.y, high.y};

    const Quat rotation = object().rotation();
    for (int corner = 0; corner < 8; ++corner)
    {
        const glm::bvec3 isHigh(corner & 1, corner & 2, corner & 4);
        const Vec3 point = glm::conjugate(rotation) * glm::mix(box.min, box.max, isHigh);
        across.Include(point.x, point.z);
        upward.Include(point.y, point.z);
    }
    const float depth = std::min(across.tipDepth(), upward.tipDepth());
    return {across.MiddleAt(depth), upward.MiddleAt(depth), depth};
}

} // namespace Engine

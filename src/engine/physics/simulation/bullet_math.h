#pragma once

#include "engine/physics/simulation/pose.h"

namespace Engine::Simulation
{
// Conversions to and from Bullet's vectors and transforms. They are templates so that no header includes Bullet.

template <class Vector>
Vector ToBullet(Vec3 v)
{
    return Vector(v.x, v.y, v.z);
}

template <class Transform>
Transform ToBullet(const Pose& pose)
{
    Transform transform;
    transform.setOrigin({pose.position.x, pose.position.y, pose.position.z});
    transform.setRotation({pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w});
    return transform;
}

template <class Vector>
Vec3 FromBullet(const Vector& v)
{
    return {v.x(), v.y(), v.z()};
}
} // namespace Engine::Simulation

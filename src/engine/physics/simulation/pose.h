#pragma once

#include "engine/math/math.h"

namespace Engine::Simulation
{
// A place and an orientation. The simulation knows no scale: that is baked into the shapes.
struct Pose
{
    Vec3 position{0.f};
    Quat rotation = kNoRotation;

    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 ToLocal(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
    Pose operator*(const Pose& local) const { return {ToWorld(local.position), rotation * local.rotation}; }
    bool operator==(const Pose&) const = default;
};
} // namespace Engine::Simulation

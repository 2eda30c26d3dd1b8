#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/layers.h"

#include <chrono>
#include <limits>
#include <optional>

namespace Engine
{

class Collider;

struct RaycastHit
{
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

// The physics world as a whole. It steps 50 times a second, after the fixed updates.
namespace Physics
{

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

// While it is off nothing moves and no trigger reports.
bool autoSimulation();
void SetAutoSimulation(bool isOn);

// At first every layer meets every other. Triggers follow the same table.
void SetLayersCollide(int a, int b, bool collide);

// The first solid collider in the way. One in which the ray or the sphere starts is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance, LayerMask layers = Layers::kAll);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kAnyDistance,
                                     LayerMask layers = Layers::kAll);

// The bodies that a step has to work on.
int awakeBodyCount();
// The real time that the simulation's steps have taken in this run, without the triggers and the scene's part.
std::chrono::nanoseconds timeStepped();

} // namespace Physics

} // namespace Engine

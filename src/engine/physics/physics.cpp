/*
 * Passes the game's calls on to the physics scene and its world, and turns what a cast finds into
 * a hit on a collider.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_scene.h"

namespace Engine::Physics
{
namespace
{

Simulation::Space& space()
{
    return PhysicsScene::Get().world().space();
}

} // namespace

bool autoSimulation()
{
    return PhysicsScene::Get().autoSimulation;
}

void SetAutoSimulation(bool isOn)
{
    PhysicsScene::Get().autoSimulation = isOn;
}

void SetLayersCollide(int a, int b, bool collide)
{
    space().SetLayersCollide(a, b, collide);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    return SphereCast(ray, 0.f, maxDistance, layers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers)
{
    // Brings moved objects up to date before the cast. Kinematic bodies that are already placed
    // still count where the last step left them.
    PhysicsScene::Get().TakeChanges();
    // With the direction normalized, (0, 0, 5) casts just like (0, 0, 1).
    const auto hit = space().Cast({ray.origin, Normalized(ray.direction)}, radius, maxDistance, layers);
    if (!hit)
        return std::nullopt;
    return RaycastHit{hit->fixture->owner, hit->touch.point, hit->touch.normal, hit->touch.distance};
}

int awakeBodyCount()
{
    return PhysicsScene::Get().world().awakeCount();
}

std::chrono::nanoseconds timeStepped()
{
    return PhysicsScene::Get().timeStepped();
}

} // namespace Engine::Physics

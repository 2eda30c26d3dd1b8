/*
 * Runs a particle simulation for an object and turns each of its particles into a flat picture in
 * the frame's effects list. Playing, stopping, clearing and the test for life go through one walk
 * over the object's hierarchy, inactive systems included, while stepping and drawing handle only
 * this system's own simulation. Only a system whose own `Play` has run can recycle its object.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/loop/time.h"
#include "engine/render/render_frame.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scene_object.h"

namespace Engine
{
namespace
{

struct QuadAxes
{
    Vec3 right;
    Vec3 up;
};

// Inward lays `up` along the ground towards the emitter: a particle at x = 1 from it gets a
// heading of -90 degrees, so `up` is (-1, 0, 0) and `right` is (0, 0, 1).
QuadAxes AxesFor(ParticleSystem::Facing facing, const Vec3& fromEmitter, const View& view)
{
    if (facing == ParticleSystem::Facing::Camera)
        return {view.right(), view.up()};
    const bool pointsInward = facing == ParticleSystem::Facing::Inward;
    const float heading = pointsInward ? std::atan2(-fromEmitter.x, -fromEmitter.z) : 0.f;
    return {{std::cos(heading), 0.f, -std::sin(heading)}, {std::sin(heading), 0.f, std::cos(heading)}};
}

QuadAxes TurnAndSize(const QuadAxes& axes, float degrees, Vec2 size)
{
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {(axes.right * cosine + axes.up * sine) * size.x, (axes.up * cosine - axes.right * sine) * size.y};
}

} // namespace

template <class Visit>
void ParticleSystem::ForEachSimulation(Visit visit)
{
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
        visit(system->m_Simulation);
}

void ParticleSystem::Play()
{
    m_HasPlayed = true;
    ForEachSimulation([](ParticleSimulation& simulation) { simulation.Play(); });
}

void ParticleSystem::Stop()
{
    ForEachSimulation([](ParticleSimulation& simulation) { simulation.Stop(); });
}

void ParticleSystem::Clear()
{
    ForEachSimulation([](ParticleSimulation& simulation) { simulation.Clear(); });
}

bool ParticleSystem::IsAlive()
{
    bool isAlive = false;
    ForEachSimulation([&](const ParticleSimulation& simulation) { isAlive = isAlive || simulation.isAlive(); });
    return isAlive;
}

void ParticleSystem::OnCreate()
{
    m_Simulation.Seed(static_cast<unsigned>(object().instanceId()));
}

void ParticleSystem::OnEnable()
{
    Drawable::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnUpdate()
{
    m_Simulation.Step(Time::deltaTime());
    // This system's own simulation is asked first, so the walk through the hierarchy waits until
    // that one is done. `m_HasPlayed` keeps an object that has not been played yet from being
    // recycled at once.
    if (recycleWhenDone && m_HasPlayed && !m_Simulation.isAlive() && !IsAlive())
        ObjectPool::Recycle(object());
}

void ParticleSystem::OnDisable()
{
    m_Simulation.Stop();
    m_Simulation.Clear();
    Drawable::OnDisable();
}

void ParticleSystem::Draw(RenderFrame& frame)
{
    if (m_Simulation.particles().empty())
        return;
    const Mat4& localToWorld = object().worldMatrix();
    // Only the x scale counts: a size of 2 on an object scaled by 3 gives axes 3 long, half of 6.
    const float halfScale = object().lossyScale().x / 2.f;
    frame.effects().SetTexture(ParticleTexture(settings().shape));
    for (const Particle& particle : m_Simulation.particles())
    {
        const Vec3 center = localToWorld * Vec4(particle.position, 1.f);
        const QuadAxes axes = AxesFor(facing, center - Vec3(localToWorld[3]), frame.view());
        const auto [right, up] = TurnAndSize(axes, particle.rotation, particle.size * halfScale);
        Pixel color = Pixel::From(particle.color);
        if (settings().additive)
            color.a = 0;
        frame.effects().AddPicture(center, right, up, color);
    }
}

} // namespace Engine

/*
 * Steps a particle simulation by the frame time and draws its particles as sprites through the
 * canvas's painter. The simulation advances only in OnUpdate, and Paint just reads it, so drawing
 * does not affect the motion. Disabling both stops and empties it, so old particles do not
 * reappear on the next enable.
 */
#include "engine/canvas/canvas_particles.h"

#include "engine/canvas/painter.h"
#include "engine/loop/time.h"
#include "platform/run_state.h"

#include <map>

namespace Engine
{
namespace
{

struct ShapeSprites
{
    std::map<ParticleShape, Sprite> byShape;
};

const Sprite& SpriteOf(ParticleShape shape)
{
    // The first use of a shape inserts an empty sprite, which is filled below; references into a
    // map stay valid as others are added.
    Sprite& sprite = Platform::RunState<ShapeSprites>().byShape[shape];
    if (!sprite)
        sprite = Sprite::FromTexture("particle", ParticleTexture(shape));
    return sprite;
}

} // namespace

CanvasParticles::CanvasParticles(ParticleSettings settings)
{
    raycastTarget = false;
    m_Simulation.settings = std::move(settings);
    m_Simulation.settings.flat = true;
}

void CanvasParticles::Paint(Painter& painter)
{
    const Sprite& picture = sprite ? sprite : SpriteOf(settings().shape);
    painter.SetGlow(settings().additive ? 1.f : 0.f);
    for (const Particle& particle : m_Simulation.particles())
    {
        const Mat4 placement = Compose(particle.position, AngleAxis(particle.rotation, kForward), Vec3(1.f));
        painter.DrawSprite(picture, Rect::Around(Vec2(0.f), particle.size), particle.color * paintColor(), placement);
    }
}

void CanvasParticles::OnEnable()
{
    if (playOnEnable)
        Play();
}

void CanvasParticles::OnUpdate()
{
    if (isAlive())
        m_Simulation.Step(Time::deltaTime());
}

void CanvasParticles::OnDisable()
{
    m_Simulation.Stop();
    m_Simulation.Clear();
}

} // namespace Engine

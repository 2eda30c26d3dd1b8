/*
 * Advances an emitter and its particles by one time step. `Step` moves the living particles,
 * removes those whose time is up, gives off new ones and then sets the look of them all. New
 * particles are thus first shown where they were born, and move from the next step on. The emitter
 * keeps a clock that starts below zero during the delay, and a fraction of a particle carried
 * between steps. Settings are read afresh at each step, so changes also reach particles under way,
 * apart from what each drew at birth.
 */
#include "engine/render/particle_simulation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine
{
namespace
{

constexpr Spread kFullTurn{0.f, 360.f};
constexpr Spread kAboutZero{-0.5f, 0.5f};
constexpr float kEdgeOnHeight = 0.15f; // a fluttering scrap never quite disappears

// Rises from 0 to 1 while `share` of the life passes.
float Ramp(float progress, float share)
{
    // A share of 0 means no ramp, and must not be divided by.
    return share > 0.f ? std::min(progress / share, 1.f) : 1.f;
}

} // namespace

void ParticleSimulation::Play()
{
    m_IsEmitting = true;
    m_IsBurstDue = true;
    m_Time = -settings.delay;
    m_Owed = 0.f;
}

void ParticleSimulation::Step(float deltaTime)
{
    for (Particle& particle : m_Particles)
        Move(particle, deltaTime);
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (m_IsEmitting)
        AdvanceEmitter(deltaTime);
    for (Particle& particle : m_Particles)
        UpdateLook(particle);
}

void ParticleSimulation::AdvanceEmitter(float deltaTime)
{
    // Time spent in the delay earns no particles: from -0.1, a step of 0.25 counts only 0.15.
    const float before = std::max(m_Time, 0.f);
    m_Time += deltaTime;
    if (m_Time < 0.f)
        return;

    if (std::exchange(m_IsBurstDue, false))
        Emit(settings.burst);

    // Without a loop, the part of a step past the duration earns nothing.
    const float until = settings.loop ? m_Time : std::min(m_Time, settings.duration);
    // At 25 a second and steps of 0.1, 2.5 are owed: 2 are given off and 0.5 is kept, so the next
    // step gives 3.
    m_Owed += settings.rate * (until - before);
    const float whole = std::floor(m_Owed);
    m_Owed -= whole;
    Emit(static_cast<int>(whole));

    if (m_Time >= settings.duration)
        EndCycle();
}

void ParticleSimulation::EndCycle()
{
    m_IsEmitting = settings.loop;
    m_IsBurstDue = settings.loop;
    // Keeps the time by which the cycle overran, so that loops do not drift: 1.25 of a duration of
    // 1 goes on from 0.25. The delay is not repeated.
    m_Time = settings.duration > 0.f ? std::fmod(m_Time, settings.duration) : 0.f;
}

void ParticleSimulation::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        m_Particles.push_back(MakeParticle());
}

Particle ParticleSimulation::MakeParticle()
{
    const Vec3 outward = DrawOutwardDirection();
    // Braces fix the order of the draws from left to right. The order of draws here decides what a
    // seed looks like.
    const Vec3 scatter{Draw(kAboutZero), Draw(kAboutZero), Draw(kAboutZero)};
    const float angle = glm::radians(Draw(settings.angle));

    Particle particle;
    particle.position = outward * Draw(settings.radius) + scatter * settings.box;
    // Axis and outward are unit vectors at right angles, so their mix has length 1 and the speed
    // stays as drawn.
    particle.velocity = (settings.axis * std::cos(angle) + outward * std::sin(angle)) * Draw(settings.speed);
    particle.lifetime = Draw(settings.lifetime);
    particle.startSize = Draw(settings.size);
    particle.rotation = Draw(settings.rotation);
    particle.spin = Draw(settings.spin);
    particle.color = settings.colors.empty() ? kWhite : settings.colors[m_Random() % settings.colors.size()];
    particle.startAlpha = particle.color.a;
    return particle;
}

// A unit vector at right angles to the axis.
Vec3 ParticleSimulation::DrawOutwardDirection()
{
    const Vec3& axis = settings.axis;
    // An axis along z would make the vector normalised below zero, so x is taken instead.
    const bool facesViewer = axis.x == 0.f && axis.y == 0.f;
    const Vec3 side = facesViewer ? Vec3{1.f, 0.f, 0.f} : glm::normalize(Vec3{axis.y, -axis.x, 0.f});
    // Within the xy plane only two directions are at right angles to such an axis, so one is
    // picked at random.
    if (settings.flat && !facesViewer)
        return Draw(kAboutZero) < 0.f ? -side : side;
    return glm::angleAxis(glm::radians(Draw(kFullTurn)), axis) * side;
}

float ParticleSimulation::Draw(Spread spread)
{
    const float share = static_cast<float>(m_Random()) / static_cast<float>(std::minstd_rand::max());
    return std::lerp(spread.min, spread.max, share);
}

void ParticleSimulation::Move(Particle& particle, float deltaTime) const
{
    particle.age += deltaTime;
    particle.rotation += particle.spin * deltaTime;
    // The exponential makes drag take the same share of speed however the time is cut into steps;
    // a drag of 1 leaves about 0.37 after a second.
    particle.velocity = (particle.velocity + settings.gravity * deltaTime) * std::exp(-settings.drag * deltaTime);
    particle.position += particle.velocity * deltaTime;
    if (settings.swirl != 0.f)
    {
        // Turns the velocity along with the position, so that the particle's path bends with the
        // swirl.
        const Quat turn = glm::angleAxis(glm::radians(settings.swirl * deltaTime), settings.axis);
        particle.position = turn * particle.position;
        particle.velocity = turn * particle.velocity;
    }
}

void ParticleSimulation::UpdateLook(Particle& particle) const
{
    const float progress = particle.lifetime > 0.f ? particle.age / particle.lifetime : 1.f;
    const float left = 1.f - progress;
    // Alpha and size are worked out from their starting values, so nothing builds up from step to
    // step.
    particle.color.a = particle.startAlpha * Ramp(progress, settings.fadeIn) * Ramp(left, settings.fadeOut);
    // Squaring makes the change quick at first: with an `endSize` of 0, a quarter of the size is
    // left at half the life.
    particle.size = Vec2{particle.startSize * std::lerp(settings.endSize, 1.f, left * left)};
    if (settings.flutter > 0.f)
    {
        // The spin differs from one particle to the next, so it serves as the phase.
        const float flip = std::cos(particle.age * settings.flutter * kPi + particle.spin);
        particle.size.y *= std::max(std::abs(flip), kEdgeOnHeight);
    }
}

} // namespace Engine

#pragma once

#include <random>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/particle_shapes.h"

namespace Engine
{

// Each particle draws its own value between the two.
struct Spread
{
    float min = 0.f;
    float max = 0.f;

    constexpr Spread(float value = 0.f) : min(value), max(value) {}
    constexpr Spread(float low, float high) : min(low), max(high) {}
};

// Lengths are in the emitter's own units (canvas units inside the UI), angles in degrees.
struct ParticleSettings
{
    int burst = 0;        // particles given off at once when play starts
    float rate = 0.f;     // particles a second, for `duration`
    float duration = 1.f; // seconds
    float delay = 0.f;    // seconds between `Play` and the first particle
    bool loop = false;    // starts again after `duration`, burst included

    Vec3 axis{0.f, 1.f, 0.f}; // particles start on a disc at right angles to this unit vector...
    Spread radius;            // ...this far from the centre...
    Vec3 box{0.f};            // ...moved by up to half of this each way,
    Spread angle;             // and leave at this angle: 0 along the axis, 90 straight outwards
    Spread speed;             // units a second; negative draws them in
    bool flat = false;        // keeps everything in the xy plane, for the UI

    Vec3 gravity{0.f}; // units a second squared
    float drag = 0.f;  // a second; 1 loses about two thirds of the speed each second
    float swirl = 0.f; // degrees a second about the axis

    Spread lifetime{1.f}; // seconds
    Spread size{1.f};
    float endSize = 1.f; // factor reached at the end of life; quickly at first, then slowly
    Spread rotation;
    Spread spin;         // degrees a second
    float flutter = 0.f; // flips a second, as of falling paper

    std::vector<Color> colors; // one is picked for each particle; none means white
    float fadeIn = 0.f;        // share of the life spent appearing
    float fadeOut = 0.3f;      // share of the life spent vanishing
    ParticleShape shape = ParticleShape::Glow;
    bool additive = false;
};

struct Particle
{
    Vec3 position{0.f};
    Vec2 size{0.f};
    float rotation = 0.f; // degrees
    Color color;

    Vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 0.f;
    float startSize = 0.f;
    float startAlpha = 1.f;
    float spin = 0.f;
};

// Gives off particles and moves them, in the emitter's own space. It knows nothing of scenes or of drawing, so the
// world and the UI share it. It has a generator of its own: an effect never changes what the game draws at random.
class ParticleSimulation
{
public:
    ParticleSettings settings;

    // Simulations with the same seed and settings look exactly alike.
    void Seed(unsigned seed) { m_Random.seed(seed); }
    // Starts from the beginning; particles under way stay.
    void Play();
    // Gives off no more; particles under way finish their lives.
    void Stop() { m_IsEmitting = false; }
    void Clear() { m_Particles.clear(); }
    void Step(float deltaTime);

    bool isEmitting() const { return m_IsEmitting; }
    bool isAlive() const { return m_IsEmitting || !m_Particles.empty(); }
    std::span<const Particle> particles() const { return m_Particles; }

private:
    void AdvanceEmitter(float deltaTime);
    void EndCycle();
    void Emit(int count);
    Particle MakeParticle();
    Vec3 DrawOutwardDirection();
    float Draw(Spread spread);
    void Move(Particle& particle, float deltaTime) const;
    void UpdateLook(Particle& particle) const;

    std::minstd_rand m_Random;
    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    bool m_IsBurstDue = false;
    float m_Time = 0.f;
    float m_Owed = 0.f; // the fraction of a particle that the rate has earned so far
};

} // namespace Engine

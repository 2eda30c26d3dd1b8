#pragma once

#include "engine/render/drawable.h"
#include "engine/render/particle_simulation.h"

namespace Engine
{

// Particles in the world. They move, turn and scale with the object. An effect of several kinds of particle is a
// system with further systems below it: the operations here reach those too.
class ParticleSystem : public Drawable
{
public:
    enum class Facing
    {
        Camera,
        Up,     // lying on the ground
        Inward, // lying on the ground, pointing at the emitter
    };

    Facing facing = Facing::Camera;
    bool playOnEnable = false;
    bool recycleWhenDone = false; // the object goes back to its pool once nothing is left to see

    ParticleSettings& settings() { return m_Simulation.settings; }
    const ParticleSimulation& simulation() const { return m_Simulation; }

    void Play();
    // Gives off no more; particles under way finish their lives.
    void Stop();
    void Clear();
    // Whether this one still gives off particles.
    bool isPlaying() const { return m_Simulation.isEmitting(); }
    // Whether anything is left to see, here or below.
    bool IsAlive();

    void Draw(RenderFrame& frame) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    template <class Visit>
    void ForEachSimulation(Visit visit);

    ParticleSimulation m_Simulation;
    bool m_HasPlayed = false;
};

} // namespace Engine

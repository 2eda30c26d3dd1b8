#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"
#include "engine/render/particle_simulation.h"

namespace Engine
{

// Particles that are drawn in the canvas's order and move with their object. Lengths are in canvas units.
class CanvasParticles final : public Graphic
{
public:
    explicit CanvasParticles(ParticleSettings settings = {});

    bool playOnEnable = false;
    // Takes the place of the settings' shape.
    Sprite sprite;

    ParticleSettings& settings() { return m_Simulation.settings; }
    void Play() { m_Simulation.Play(); }
    void Stop() { m_Simulation.Stop(); }
    bool isAlive() const { return m_Simulation.isAlive(); }

    void Paint(Painter& painter) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    ParticleSimulation m_Simulation;
};

} // namespace Engine

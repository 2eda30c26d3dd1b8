#pragma once

#include "core/prelude.h"
#include "engine/render/particle_simulation.h"

// The particles of a happy moment, for `CanvasParticles`.
namespace Vexlo::Celebration
{

// Paper that falls through the whole screen from an emitter at its top edge.
ParticleSettings ConfettiShower();
ParticleSettings ConfettiBurst();
// Goes off after `delay` seconds, and again every `interval`.
ParticleSettings Firework(const Color& color, float delay, float interval);

} // namespace Vexlo::Celebration

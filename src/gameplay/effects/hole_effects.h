#pragma once

#include "core/prelude.h"
#include "engine/scene/template.h"

// The effects of the hole. Each has a `ParticleSystem` at its root that plays all of it, and is sized for a hole of
// diameter 1.
namespace Vexlo::HoleEffects
{

// These three belong below the hole, and can be played again and again.
Template SizeUp();
// Runs until it is stopped.
Template Magnet();
Template Lightning();

// These two are spawned for a swallowed bomb, and recycle themselves once played.
Template Explosion();
Template Death();

} // namespace Vexlo::HoleEffects

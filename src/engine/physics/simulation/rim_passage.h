#pragma once

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/contact_patch.h"

namespace Engine::Simulation
{

// How a body makes way for the rim of a well that has just moved by `travel`. Left to the contacts alone, a rim would
// carry off what is too wide, like an egg in its cup, and knock out again what had begun to drop. So it slides under
// the one, which stays behind, and takes the other along until it is down.
Vec3 WayForRim(const Fixture& fixture, const Fixture& well, const ContactPatch& rim, Vec3 travel);

} // namespace Engine::Simulation

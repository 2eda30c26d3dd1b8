#pragma once

#include "engine/physics/simulation/contact_patch.h"

namespace Engine::Simulation
{
// Where a convex piece touches the three surfaces of a well.
struct WellContacts
{
    ContactPatch top;
    ContactPatch rim;
    ContactPatch wall;
};

// A well is the solid below its top and outside its shaft, so no face can rest on it except flat: the piece's
// vertices and edges are all that need testing. Every normal points up or towards the axis, which is why nothing
// can be pushed through the wall or under the ground however fast the well moves or grows.
WellContacts FindWellContacts(PlacedConvex piece, Vec3 wellCenter, float wellRadius, float reach);
} // namespace Engine::Simulation

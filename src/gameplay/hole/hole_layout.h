#pragma once

#include "core/prelude.h"

namespace Vexlo
{

class Hole;

// Puts the hole and its movement body under `parent`, and sets which layers collide. Call it inside `Scene::Build`.
Hole& BuildHole(SceneObject& parent);

} // namespace Vexlo

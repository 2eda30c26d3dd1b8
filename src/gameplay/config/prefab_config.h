#pragma once

#include "engine/scene/template.h"

namespace Vexlo
{

// The templates that play needs besides those of the level's items.
struct PrefabConfig
{
    Engine::Template xpVFX;
    Engine::Template levelObjectiveVfx;
    Engine::Template itemDirectorUI;
    Engine::Template bombPrefab;
};

} // namespace Vexlo

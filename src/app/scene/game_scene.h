#pragma once

#include "core/prelude.h"

// The one place where the game's scene is put together.
namespace Vexlo
{

// Builds the scene and wakes it. Throws when a configuration asset is broken.
void StartGame();

// The scene's branches, in the order they are built.
void BuildModules();
void BuildWorld();
void BuildInterface();
void BuildControllers();

} // namespace Vexlo

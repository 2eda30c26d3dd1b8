#pragma once

#include "core/prelude.h"
#include "platform/application.h"

// The one place where the game's scene is put together.
namespace Vexlo
{

// Tells the platform who is running and opens the data folder. Throws when another game is using it.
void ConfigureApplication(Platform::Profile profile, const std::filesystem::path& dataFolder, bool hasDesktop);

// Builds the scene and wakes it. Throws when a configuration asset is broken.
void StartGame();

// The scene's branches, in the order they are built.
void BuildModules();
void BuildWorld();
void BuildInterface();
void BuildControllers();

} // namespace Vexlo

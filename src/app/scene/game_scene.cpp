#include "app/scene/game_scene.h"

#include "engine/scene/scene.h"

namespace Vexlo
{

void StartGame()
{
    Scene::Build([] {
        BuildModules();
        BuildWorld();
        BuildInterface();
        // Last, so that everything the controllers touch has been created, and starts, before them.
        BuildControllers();
    });
}

} // namespace Vexlo

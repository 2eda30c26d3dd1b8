#include "app/scene/game_scene.h"

#include "engine/scene/scene.h"
#include "platform/settings/settings_store.h"

namespace Vexlo
{

void ConfigureApplication(Platform::Profile profile, const std::filesystem::path& dataFolder, bool hasDesktop)
{
    Platform::Application::Configure({.productName = "Tarnlow",
                                      .identifier = "com.tarnlow.game",
                                      .profile = profile,
                                      .dataFolder = dataFolder,
                                      .hasDesktop = hasDesktop});
    Platform::Settings();
}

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

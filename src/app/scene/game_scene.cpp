#include "app/scene/game_scene.h"

#include "core/config/game_config.h"
#include "core/registry/pool.h"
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
    // Ahead of the scene, whose layouts read it too.
    Pool::Set(std::make_shared<GameConfig>(GameConfig::Load()));
    Scene::Build([] {
        BuildModules();
        BuildWorld();
        BuildInterface();
        // Last, so that everything the controllers touch has been created, and starts, before them.
        BuildControllers();
    });
}

} // namespace Vexlo

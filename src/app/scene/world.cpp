#include "app/scene/game_scene.h"

#include "core/config/game_config.h"
#include "engine/scene/scene.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/ground/ground_layout.h"
#include "gameplay/level/level_controller.h"

namespace Vexlo
{

void BuildWorld()
{
    SceneObject& world = Scene::Create("world");
    const GamePlayGroup& group = BuildGamePlayGroup(world);
    BuildSurroundings(world, *config().themeConfig, *group.levelController->allItemHolder);
}

} // namespace Vexlo

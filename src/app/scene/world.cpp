#include "app/scene/game_scene.h"

#include "engine/scene/scene.h"
#include "gameplay/flow/game_play_group.h"

namespace Vexlo
{

void BuildWorld()
{
    SceneObject& world = Scene::Create("world");
    BuildGamePlayGroup(world);
}

} // namespace Vexlo

#include "app/scene/game_scene.h"

#include "engine/scene/scene.h"
#include "gameplay/camera/camera_layout.h"
#include "gameplay/hole/hole_layout.h"

namespace Vexlo
{

void BuildWorld()
{
    SceneObject& world = Scene::Create("world");
    BuildCameras(world);
    BuildHole(world);
}

} // namespace Vexlo

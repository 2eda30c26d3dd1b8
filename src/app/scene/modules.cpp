#include "app/scene/game_scene.h"

#include "core/modules/module_controller.h"
#include "engine/scene/scene.h"

namespace Vexlo
{

void BuildModules()
{
    SceneObject& host = Scene::Create("ModuleController");
    host.Add<ModuleController>();
    host.CreateChild("CheatCode").Add<CheatCode>();
}

} // namespace Vexlo

/*
 * Builds the ModuleController host object with its cheat code, and gives it one child each for the
 * spreadsheet reader and the notification behaviour.
 */
#include "app/scene/game_scene.h"

#include "core/modules/module_controller.h"
#include "engine/scene/scene.h"
#include "services/notifications/notification_behaviour.h"
#include "tools/sheets/google_sheet_to_csv.h"

namespace Vexlo
{

void BuildModules()
{
    SceneObject& host = Scene::Create("ModuleController");
    host.Add<ModuleController>();
    BuildCheatCode(host);
    host.CreateChild("GoogleSheetToCSV").Add<GoogleSheetToCSV>();
    host.CreateChild("NotificationBehaviour").Add<NotificationBehaviour>();
}

} // namespace Vexlo

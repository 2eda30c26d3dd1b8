/*
 * Makes the first ModuleController the single host, keeps it across scene loads and records the
 * modules below it. The static getters read those references from one Modules record, so OnCreate
 * has to run before they are used.
 */
#include "core/modules/module_controller.h"

#include "engine/loop/loop.h"
#include "engine/scene/scene.h"
#include "platform/application.h"
#include "platform/run_state.h"
#include "platform/settings/settings_store.h"
#include "services/notifications/notification_behaviour.h"
#include "tools/sheets/google_sheet_to_csv.h"

namespace Vexlo
{
namespace
{

constexpr int kFramesPerSecond = 60;

struct Modules
{
    Ref<ModuleController> host;
    Ref<CheatCode> cheatCode;
    Ref<GoogleSheetToCSV> googleSheetToCsv;
    Ref<NotificationBehaviour> notificationBehaviour;
};

Modules& modules()
{
    return Platform::RunState<Modules>();
}

} // namespace

ModuleController* ModuleController::instance()
{
    return modules().host.get();
}

CheatCode& ModuleController::cheatCode()
{
    return *modules().cheatCode;
}

GoogleSheetToCSV& ModuleController::googleSheetToCsv()
{
    return *modules().googleSheetToCsv;
}

NotificationBehaviour& ModuleController::notificationBehaviour()
{
    return *modules().notificationBehaviour;
}

void ModuleController::OnCreate()
{
    // A further host, such as one in a scene that is loaded again, must leave before it overwrites
    // the recorded references.
    if (instance())
    {
        // Off at once, so that its modules never start.
        object().SetActive(false);
        object().Destroy();
        return;
    }
    modules().host = this;
    Scene::KeepAcrossLoads(object());
    // Inactive objects are searched too, so a module that is switched off at the start is still
    // found.
    modules().cheatCode = object().GetInChildren<CheatCode>(Search::IncludeInactive);
    modules().googleSheetToCsv = object().GetInChildren<GoogleSheetToCSV>(Search::IncludeInactive);
    modules().notificationBehaviour = object().GetInChildren<NotificationBehaviour>(Search::IncludeInactive);
    InitConstParam();
}

void ModuleController::InitConstParam()
{
    Loop::SetTargetFrameRate(kFramesPerSecond);
    // The editor logs everything whatever is stored. The setting is read on each call, so calling
    // InitConstParam again applies a change.
    const bool logsEverything = Platform::Settings().GetInt(LOG_ENABLED_KEY) == 1 || Platform::Application::isEditor();
    Log::SetFilter(logsEverything ? Log::Level::Info : Log::Level::Warning);
}

} // namespace Vexlo

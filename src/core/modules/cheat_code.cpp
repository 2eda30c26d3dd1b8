#include "core/modules/cheat_code.h"

#include "core/config/game.h"
#include "core/save/data_controller.h"
#include "core/services/services_controller.h"
#include "platform/application.h"
#include "platform/settings/settings_store.h"

namespace Vexlo
{

void CheatCode::ResetPlayerData()
{
    game().isDebugReset = true;
    Platform::Settings().DeleteAll();
    Platform::Settings().Save();
    Platform::Application::Quit();
}

void CheatCode::ResetPlayerDataWithoutChangeAb()
{
    game().isDebugReset = true;
    services().DataSecure().SetString(DataController::PLAYER_DATA_KEY, "");
    services().DataSecure().Save();
    Platform::Application::Quit();
}

} // namespace Vexlo

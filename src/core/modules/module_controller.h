#pragma once

#include "core/modules/cheat_code.h"
#include "core/prelude.h"

namespace Vexlo
{

class GoogleSheetToCSV;
class NotificationBehaviour;

// The one long-lived host of the reusable modules, which sit on the objects below it. It also sets the frame rate
// and the log filter. It does not wait for consent, as the dispatcher does not drive it.
class ModuleController : public Component
{
public:
    // In the settings store; 1 lets every message into the log, also on a phone.
    static constexpr std::string_view LOG_ENABLED_KEY = "LOG_ENABLED";

    // Null before the first host has been created.
    static ModuleController* instance();
    // These throw when the host has no such module.
    static CheatCode& cheatCode();
    static GoogleSheetToCSV& googleSheetToCsv();
    static NotificationBehaviour& notificationBehaviour();

    static void InitConstParam();

private:
    void OnCreate() override;
};

} // namespace Vexlo

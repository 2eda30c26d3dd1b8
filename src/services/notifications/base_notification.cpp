/*
 * Logs the service calls and adds a cheat entry for a test notification. The entry schedules
 * nothing itself: it stores a delay, which `NotificationBehaviour` reads the next time it rebuilds
 * the schedule.
 */
#include "services/notifications/base_notification.h"

#include "core/modules/module_controller.h"
#include "platform/application.h"

namespace Vexlo
{

void BaseNotification::Init(OnReceived)
{
    Log::Warning("Notification: Init");
    // Entering 0 turns the test notification off again.
    const auto setDelay = [this](CheatCodeParam& entry) { m_CheatCodeShowNotificationTime = entry.IntInput(); };
    ModuleController::cheatCode().AddCheatCodeButtonWithInput("Send Test Notification", {this, setDelay},
                                                              {InputParam(10, "Second")});
}

void BaseNotification::CancelAllNotification()
{
    Log::Warning("Notification: CancelAllNotification");
}

void BaseNotification::ScheduleNotification(const std::string&, const std::string&, Platform::TimeSpan,
                                            const std::string&, bool, bool)
{
    Log::Warning("Notification: ScheduleNotification");
}

// `AndroidNotification` does not override this, so there too it only logs; the permission is
// requested in its `Init`.
void BaseNotification::RequestAuthorization()
{
    Log::Warning("Notification: RequestAuthorization");
}

const std::string& BaseNotification::GameName()
{
    return Platform::Application::productName();
}

} // namespace Vexlo

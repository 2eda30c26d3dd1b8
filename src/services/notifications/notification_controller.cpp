/*
 * Chooses, by the player's level, when notifications are switched on: at the start or after a won
 * level. Both ways go through `SwitchOn`, which initialises the behaviour once; a win past the
 * threshold also requests authorization each time.
 */
#include "services/notifications/notification_controller.h"

#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"
#include "services/notifications/notification_behaviour.h"

namespace Vexlo
{

NotificationBehaviour& NotificationController::notificationBehaviour()
{
    return ModuleController::notificationBehaviour();
}

void NotificationController::BehaviourStart()
{
    if (playerData().level >= m_LevelNoti)
        SwitchOn();
}

void NotificationController::OnEventRaise(std::string_view gameEvent, const EventParam&)
{
    if (gameEvent == EventList::GamePlay::LEVEL_WIN)
        RequestNotification();
}

void NotificationController::RequestNotification()
{
    if (playerData().level <= m_LevelNoti)
        return;
    SwitchOn();
    Log::Info("RequestNotification");
    notificationBehaviour().Notification().RequestAuthorization();
}

void NotificationController::SwitchOn()
{
    // The flag is set before `Init` runs. A second `Init` would add the testers' entry again and
    // cancel the schedule.
    if (!std::exchange(m_IsInitNoti, true))
        notificationBehaviour().Init();
}

} // namespace Vexlo

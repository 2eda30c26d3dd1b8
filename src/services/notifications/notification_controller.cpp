#include "services/notifications/notification_controller.h"

#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"
#include "services/notifications/notification_behaviour.h"

namespace Vexlo
{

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
    ModuleController::notificationBehaviour().Notification().RequestAuthorization();
}

void NotificationController::SwitchOn()
{
    if (!std::exchange(m_IsInitNoti, true))
        ModuleController::notificationBehaviour().Init();
}

} // namespace Vexlo

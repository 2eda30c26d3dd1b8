#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

class NotificationBehaviour;

// Switches notifications on, which asks for the permission, only for a player who has stayed a while.
class NotificationController : public Controller, public IEventListener, public IEventStart
{
public:
    static NotificationBehaviour& notificationBehaviour();
    void RequestNotification();

    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

private:
    void SwitchOn();

    int m_LevelNoti = 9; // A start at this level switches them on, and so does a win that leads past it.
    bool m_IsInitNoti = false;
};

} // namespace Vexlo

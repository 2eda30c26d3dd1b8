#pragma once

#include "core/registry/base_behaviour.h"
#include "services/notifications/android_notification.h"
#include "services/notifications/notification_data.h"

namespace Vexlo
{

// Keeps the device's schedule in step with the player: once switched on, it writes the whole schedule anew whenever
// the game is left or returned to. A rule whose type has no text is skipped.
class NotificationBehaviour : public _BaseBehaviour
{
public:
    void Init();
    void RegisterNotification();

    // Null when the game ships no texts.
    const NotificationData* Data();
    BaseNotification& Notification() { return m_Notification; }

    void OnApplicationPause(bool) override { RegisterNotification(); }
    void OnApplicationFocus(bool) override { RegisterNotification(); }
    void OnApplicationQuit() override { RegisterNotification(); }

private:
    void RegisterTestNotification();
    void RegisterLifeRefillNotification();
    void RegisterOfflineShortTimeNotification();
    void RegisterOfflineLongTimeNotification();
    // For the midnight that starts the day so many days after today.
    void RegisterAbsence(NotificationType type, int days);
    template <class Event>
    void ReportIfKnown(const std::string& id);

    AndroidNotification m_Notification;
    std::optional<NotificationData> m_Data;
    bool m_IsInit = false;
};

} // namespace Vexlo

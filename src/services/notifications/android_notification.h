#pragma once

#include "platform/sdk/notification_sdk.h"
#include "services/notifications/base_notification.h"

namespace Vexlo
{

// The notification service over the device's local notifications.
class AndroidNotification final : public BaseNotification
{
public:
    // Asks for the permission, and cancels whatever an earlier run left.
    void Init(OnReceived onNotificationReceived) override;
    void CancelAllNotification() override;
    // One that repeats comes every 24 hours.
    void ScheduleNotification(const std::string& title, const std::string& message, Platform::TimeSpan timeSpan,
                              const std::string& id, bool isRepeart, bool isUseCalendar) override;
    std::string GetLastNotificationIntent() const override;
    bool IsHavePermission() const override;

private:
    Platform::NotificationChannel m_AndroidNotificationChannel;
};

} // namespace Vexlo

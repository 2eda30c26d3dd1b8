#pragma once

#include "core/prelude.h"
#include "platform/time_span.h"

namespace Vexlo
{

// The notification service of a platform that has none: it only logs. It also owns the testers' entry.
class BaseNotification : public Trackable
{
public:
    using OnReceived = std::function<void(const std::string& id)>;

    static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification_channel";

    virtual ~BaseNotification() = default;

    virtual void Init(OnReceived onNotificationReceived);
    virtual void CancelAllNotification();
    virtual void ScheduleNotification(const std::string& title, const std::string& message, Platform::TimeSpan timeSpan,
                                      const std::string& id, bool isRepeart, bool isUseCalendar);
    virtual void RequestAuthorization();
    // The id of the notification that opened the game; empty when none did.
    virtual std::string GetLastNotificationIntent() const { return {}; }
    virtual bool IsHavePermission() const { return true; }

    static const std::string& GameName();
    // Seconds from leaving the game to the testers' notification; 0 for none.
    int CheatCodeShowNotificationTime() const { return m_CheatCodeShowNotificationTime; }

private:
    int m_CheatCodeShowNotificationTime = 0;
};

} // namespace Vexlo

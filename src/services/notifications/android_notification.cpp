/*
 * Carries the notification calls over to the device's SDK, running the base's versions first for
 * their log lines and the testers' entry. `Init` has to come before any scheduling, because it
 * registers the channel that each notification names by id. The id given when scheduling travels
 * as intent data, and comes back when the player opens the game from that notification.
 */
#include "services/notifications/android_notification.h"

#include "platform/clock.h"

namespace Vexlo
{

using Platform::NotificationSdk;
using Platform::TimeSpan;

void AndroidNotification::Init(OnReceived onNotificationReceived)
{
    // Gets a copy, because the callback itself is moved into the SDK at the end.
    BaseNotification::Init(onNotificationReceived);
    m_AndroidNotificationChannel = {.id = NOTIFICATION_CHANNEL_ID,
                                    .name = GameName() + " Notification Channel",
                                    .description = "Generic Notification Channel",
                                    .isHighImportance = true,
                                    .isPrivateOnLockScreen = true};
    NotificationSdk& sdk = NotificationSdk::Get();
    sdk.RequestPermission();
    sdk.CancelAll();
    sdk.RegisterChannel(m_AndroidNotificationChannel);
    sdk.SetOnReceived(std::move(onNotificationReceived));
}

void AndroidNotification::CancelAllNotification()
{
    BaseNotification::CancelAllNotification();
    NotificationSdk::Get().CancelAll();
}

void AndroidNotification::ScheduleNotification(const std::string& title, const std::string& message, TimeSpan timeSpan,
                                               const std::string& id, bool isRepeart, bool isUseCalendar)
{
    BaseNotification::ScheduleNotification(title, message, timeSpan, id, isRepeart, isUseCalendar);
    // The SDK wants a moment, not a delay: 90 seconds asked for at 12:00:00 becomes 12:01:30. An
    // empty interval stands for a notification that comes once.
    NotificationSdk::Get().Send({.channelId = NOTIFICATION_CHANNEL_ID,
                                 .title = title,
                                 .text = message,
                                 .smallIcon = "small_icon",
                                 .largeIcon = "large_icon",
                                 .fireTime = Platform::Clock::Now() + timeSpan,
                                 .repeatInterval = isRepeart ? TimeSpan::FromDays(1) : TimeSpan(),
                                 .intentData = id});
}

std::string AndroidNotification::GetLastNotificationIntent() const
{
    return NotificationSdk::Get().lastIntent();
}

bool AndroidNotification::IsHavePermission() const
{
    // Only an outright grant counts; any other state reads as no permission.
    return NotificationSdk::Get().permission() == Platform::NotificationPermission::Allowed;
}

} // namespace Vexlo

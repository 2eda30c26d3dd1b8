#pragma once

#include "platform/date_time.h"

#include <functional>

namespace Platform
{

enum class NotificationPermission
{
    NotRequested,
    Allowed,
    Denied
};

// It belongs to no group and has no vibration pattern.
struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    bool isHighImportance = false;
    bool isPrivateOnLockScreen = false;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
};

struct LocalNotification
{
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;       // Local.
    TimeSpan repeatInterval; // 0 for once.
    std::string intentData;
};

// The device's local notifications. Nothing here reports a result.
class NotificationSdk
{
public:
    using OnReceived = std::function<void(const std::string& intentData)>;

    static NotificationSdk& Get();
    virtual ~NotificationSdk() = default;

    virtual void RequestPermission() = 0;
    virtual NotificationPermission permission() const = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const LocalNotification& notification) = 0;
    // Those that are scheduled and those on display.
    virtual void CancelAll() = 0;

    // For a notification that falls due while the application runs.
    virtual void SetOnReceived(OnReceived onReceived) = 0;
    // The intent data of the notification that opened the application; empty when none did.
    virtual std::string lastIntent() const = 0;
};

} // namespace Platform

#pragma once

#include "platform/sdk/notification_sdk.h"
#include "platform/sdk/stand_in.h"

#include <vector>

namespace Platform
{

// Keeps the permission, the channel and the schedule in "notifications.json". It shows nothing: a notification that
// falls due while the game runs is only delivered to the game.
class NotificationStandIn final : public NotificationSdk
{
public:
    NotificationStandIn();

    void RequestPermission() override;
    NotificationPermission permission() const override { return m_Permission; }
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const LocalNotification& notification) override;
    void CancelAll() override;
    void SetOnReceived(OnReceived onReceived) override;
    std::string lastIntent() const override { return openedFrom; }

    const NotificationChannel& channel() const { return m_Channel; }
    const std::vector<LocalNotification>& schedule() const { return m_Schedule; }

    StandInBehaviour permissionRequest; // A failure is the player's refusal.
    std::string openedFrom;             // Set before the scene, to start as if from the notification with this id.

private:
    void Watch();
    std::vector<std::string> TakeDue();
    void Load();
    void Save() const;

    NotificationPermission m_Permission = NotificationPermission::NotRequested;
    NotificationChannel m_Channel;
    std::vector<LocalNotification> m_Schedule;
    OnReceived m_OnReceived;
    bool m_IsWatching = false;
};

} // namespace Platform

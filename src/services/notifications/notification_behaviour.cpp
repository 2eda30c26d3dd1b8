/*
 * Rebuilds the schedule of local notifications and reports those that arrive or open the game.
 * `RegisterNotification` does nothing until `Init` has run and the texts are found. It then
 * cancels everything and adds the testers' notification, the one for full lives and up to eleven
 * for days of absence. Absence is counted from the current date, so each rebuild moves those
 * messages on, and a player who returns before one is due does not get it.
 */
#include "services/notifications/notification_behaviour.h"

#include "core/player/life_helper.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "core/text/parse.h"
#include "engine/records/asset.h"
#include "platform/clock.h"
#include "services/tracking/level_events.h"

namespace Vexlo
{
namespace
{

using Platform::TimeSpan;
namespace Clock = Platform::Clock;

constexpr int kLastShortAbsenceDay = 7;
constexpr std::array kLongAbsenceDays{8, 14, 21, 30};

// Negative once the moment has passed.
TimeSpan TimeUntil(std::int64_t ticks)
{
    return TimeSpan(ticks) - TimeSpan(Clock::Now().ticks());
}

} // namespace

const NotificationData* NotificationBehaviour::Data()
{
    // Loaded on first use and then kept. While the asset is missing, each call looks for it again.
    if (!m_Data && Platform::Assets::Exists(NotificationData::kAssetName))
        m_Data = LoadAsset<NotificationData>(NotificationData::kAssetName);
    return m_Data ? &*m_Data : nullptr;
}

template <class Event>
void NotificationBehaviour::ReportIfKnown(const std::string& id)
{
    // Ids that the texts do not list are left out of tracking.
    if (!Data() || !Data()->HasId(id))
        return;
    Event event;
    event.noti_id = id;
    services().PushEvent(event);
}

void NotificationBehaviour::Init()
{
    m_Notification.Init(
        Listener<const std::string&>(this, &NotificationBehaviour::ReportIfKnown<TrackingEvent::NotifSent>));
    m_IsInit = true;
    // An ordinary start has an empty intent, which is no number, so it reports nothing.
    if (const std::string intent = m_Notification.GetLastNotificationIntent(); TryParse<int>(intent))
        ReportIfKnown<TrackingEvent::NotifOpen>(intent);
}

void NotificationBehaviour::RegisterNotification()
{
    if (!m_IsInit || !Data())
        return;
    Log::Info("Cancel All Notification");
    // Must come before the registrations: without it, each pause or change of focus would add
    // another set beside the old one.
    m_Notification.CancelAllNotification();
    RegisterTestNotification();
    Log::Info("RegisterNotification {}", Clock::Now().ToString());
    RegisterLifeRefillNotification();
    RegisterOfflineShortTimeNotification();
    RegisterOfflineLongTimeNotification();
}

void NotificationBehaviour::RegisterTestNotification()
{
    const int seconds = m_Notification.CheatCodeShowNotificationTime();
    if (seconds == 0)
        return;
    if (const std::optional<std::string> message = Data()->RandomMessage())
        m_Notification.ScheduleNotification(BaseNotification::GameName(), *message, TimeSpan::FromSeconds(seconds),
                                            NotificationData::kGenericId, false, false);
}

void NotificationBehaviour::RegisterLifeRefillNotification()
{
    const PlayerSecret& player = playerData();
    if (player.livesToPlay >= LifeHelper::MAX_LIVES)
        return;
    // The next life has its own clock, hence the 1 taken off. Say the maximum is 5, a life takes
    // 30 minutes, 2 are left and the next is due in 10 minutes: 5 - 1 - 2 = 2 more lives, so 10 +
    // 60 = 70 minutes. Infinite lives with 20 minutes to run make it 90; once they have run out,
    // `max` keeps the negative span from shortening the delay.
    const double livesAfterNext = LifeHelper::MAX_LIVES - 1.0 - player.livesToPlay;
    const TimeSpan delay = TimeUntil(player.nextClaimedFreeLifeTime) +
                           TimeSpan::FromMinutes(livesAfterNext * LifeHelper::MINUTES_TO_REFILL_ONE_LIFE) +
                           std::max(TimeUntil(player.infiniteLifeTime), TimeSpan());
    if (const std::optional<NotificationInfo> info = Data()->GetOneMessage(NotificationType::LifeRefilled))
        m_Notification.ScheduleNotification(info->title, info->message, delay, info->id, false, false);
}

void NotificationBehaviour::RegisterOfflineShortTimeNotification()
{
    for (int days = 1; days <= kLastShortAbsenceDay; ++days)
        RegisterAbsence(NotificationType::OfflineShortTime, days);
}

void NotificationBehaviour::RegisterOfflineLongTimeNotification()
{
    for (const int days : kLongAbsenceDays)
        RegisterAbsence(NotificationType::OfflineLongTime, days);
}

void NotificationBehaviour::RegisterAbsence(NotificationType type, int days)
{
    // Drawn anew for each day, so the days of one type can carry different texts.
    const std::optional<NotificationInfo> info = Data()->GetOneMessage(type);
    if (!info)
        return;
    // Not through a formatter, which would refuse a text with a stray brace.
    const std::string message = ReplaceAll(info->message, "{0}", std::to_string(days));
    const Platform::DateTime now = Clock::Now();
    // Left at 18:00, one day gives a delay of 6 hours and seven days give 150. The id joins type
    // and days, as in "OfflineLongTime14", so each day has its own even when two draw the same
    // text.
    m_Notification.ScheduleNotification(info->title, message, now.date().AddDays(days) - now,
                                        fmt::format("{}{}", EnumName(type), days), false, false);
}

} // namespace Vexlo

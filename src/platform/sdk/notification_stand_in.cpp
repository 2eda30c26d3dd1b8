/*
 * Imitates the device's notifications with a schedule that is stored as JSON after each change and
 * loaded by the constructor. The first SetOnReceived starts Watch, which looks about once a second
 * for entries that have fallen due, has TakeDue remove or reschedule them, and hands their intent
 * data to the handler. Until that call, overdue entries from an earlier run wait in the schedule.
 */
#include "platform/sdk/notification_stand_in.h"

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/run_state.h"

#include <nlohmann/json.hpp>

namespace Platform
{

using Json = nlohmann::json;

// The converters stand directly in Platform because the JSON library finds them by
// argument-dependent lookup, which would pass over an unnamed namespace.
static void to_json(Json& json, const DateTime& time)
{
    json = time.WithKind(DateTimeKind::Unspecified).ToIso8601();
}

static void from_json(const Json& json, DateTime& time)
{
    time = DateTime::ParseIso8601(json.get<std::string>()).value();
}

static void to_json(Json& json, const TimeSpan& span)
{
    json = span.totalSeconds();
}

static void from_json(const Json& json, TimeSpan& span)
{
    span = TimeSpan::FromSeconds(json.get<double>());
}

// Member names become the keys in the file, and a missing key throws on reading, so renaming a
// member makes older files fail to load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, isHighImportance, isPrivateOnLockScreen,
                                   bypassesDoNotDisturb, showsBadge, usesLights, vibrates)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, channelId, title, text, smallIcon, largeIcon, fireTime,
                                   repeatInterval, intentData)

namespace
{

// The wall clock can be moved, so it is looked at rather than waited for.
constexpr double kWatchIntervalSeconds = 1;

std::filesystem::path FilePath()
{
    return Application::dataFolder() / "notifications.json";
}

} // namespace

NotificationSdk& NotificationSdk::Get()
{
    return RunState<NotificationStandIn>();
}

NotificationStandIn::NotificationStandIn()
{
    Load();
}

void NotificationStandIn::RequestPermission()
{
    if (m_Permission != NotificationPermission::NotRequested)
        return;
    permissionRequest.Answer([this](const SdkError& refusal) {
        m_Permission = refusal ? NotificationPermission::Denied : NotificationPermission::Allowed;
        Save();
    });
}

void NotificationStandIn::RegisterChannel(const NotificationChannel& channel)
{
    m_Channel = channel;
    Save();
}

void NotificationStandIn::Send(const LocalNotification& notification)
{
    m_Schedule.push_back(notification);
    Save();
}

void NotificationStandIn::CancelAll()
{
    m_Schedule.clear();
    Save();
}

void NotificationStandIn::SetOnReceived(OnReceived onReceived)
{
    m_OnReceived = std::move(onReceived);
    if (!std::exchange(m_IsWatching, true))
        MainThread::Post([this] { Watch(); });
}

void NotificationStandIn::Watch()
{
    // The next look is booked first, so a handler that throws does not end the chain. Due entries
    // are taken even without permission or a handler, and are then not delivered later.
    MainThread::PostDelayed(kWatchIntervalSeconds, [this] { Watch(); });
    for (const std::string& intentData : TakeDue())
        if (m_OnReceived && m_Permission == NotificationPermission::Allowed)
            m_OnReceived(intentData);
}

std::vector<std::string> NotificationStandIn::TakeDue()
{
    // One instant serves both the loop and the erasure; a later clock reading could erase an entry
    // that was never delivered.
    const auto isDue = [now = Clock::Now()](const LocalNotification& entry) { return entry.fireTime <= now; };
    std::vector<std::string> due;
    for (LocalNotification& entry : m_Schedule)
    {
        if (isDue(entry))
            due.push_back(entry.intentData);
        // Missed repeats collapse into one delivery: an hourly entry due at 10:00 and seen at
        // 12:30 moves to 13:00. One without an interval stays due and is erased below.
        while (isDue(entry) && entry.repeatInterval > TimeSpan())
            entry.fireTime = entry.fireTime + entry.repeatInterval;
    }
    std::erase_if(m_Schedule, isDue);
    if (!due.empty())
        Save();
    return due;
}

void NotificationStandIn::Load()
{
    const auto text = Application::dataFolder().empty() ? std::nullopt : ReadFile(FilePath());
    if (!text)
        return;
    try
    {
        // The members are filled in this order, so an unreadable schedule still leaves the stored
        // permission and channel in force.
        const Json json = Json::parse(*text);
        json.at("permission").get_to(m_Permission);
        json.at("channel").get_to(m_Channel);
        json.at("schedule").get_to(m_Schedule);
    }
    catch (const std::exception& error)
    {
        Log::Warning("The stored notifications cannot be read: {}", error.what());
    }
}

void NotificationStandIn::Save() const
{
    if (Application::dataFolder().empty())
        return;
    try
    {
        const Json json{{"permission", m_Permission}, {"channel", m_Channel}, {"schedule", m_Schedule}};
        WritePrivateFile(FilePath(), json.dump(2));
    }
    catch (const std::exception& error)
    {
        Log::Warning("The notifications cannot be stored: {}", error.what());
    }
}

} // namespace Platform

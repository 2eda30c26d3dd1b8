#pragma once

#include "engine/records/record.h"
#include "platform/time_span.h"

#include <optional>
#include <string>
#include <vector>

namespace Vexlo
{

enum class NotificationType
{
    LifeRefilled,
    OfflineShortTime,
    OfflineLongTime
};
ENUM_NAMES(NotificationType, LifeRefilled, OfflineShortTime, OfflineLongTime)

enum class NotificationTimeType
{
    Second,
    Hour,
    Day
};
ENUM_NAMES(NotificationTimeType, Second, Hour, Day)

struct NotificationInfo
{
    NotificationType type = NotificationType::LifeRefilled;
    std::string id; // Opening the game from a notification is reported only when this is a whole number.
    std::string title;
    std::string message; // In those of the two offline types, "{0}" is the number of days.
    float time = 0.f;
    NotificationTimeType timeType = NotificationTimeType::Second;

    RECORD(NotificationInfo, type, id, title, message, time, timeType)
};

// The texts of the local notifications.
struct NotificationData
{
    static constexpr std::string_view kAssetName = "config/NotificationData.json";
    // The id of a notification that carries a generic message.
    static constexpr const char* kGenericId = "-1";

    // These two draw at random, and give nothing when there is nothing to draw from.
    std::optional<NotificationInfo> GetOneMessage(NotificationType type) const;
    std::optional<std::string> RandomMessage() const;

    std::vector<NotificationInfo> GetMessage(NotificationType type) const;
    // An entry with no message gives way to a generic one. These two throw for an index outside `listInfo`.
    NotificationInfo GetMessage(int index) const;
    Platform::TimeSpan GetTimeSpan(int index) const;
    bool HasId(std::string_view id) const;

    // The editor's import of `listInfo`.
    void SetDataFromGoogleDoc();

    std::vector<std::string> listMgs;
    std::vector<NotificationInfo> listInfo;
    std::string googleDocUrl;

    RECORD(NotificationData, listMgs, listInfo, googleDocUrl)
};

} // namespace Vexlo

/*
 * Picks notification texts from the record's two lists, by type, by index or at random. A draw by
 * type filters `listInfo` first, while a generic message comes from `listMgs`.
 */
#include "services/notifications/notification_data.h"

#include "core/random/random_utils.h"
#include "tools/sheets/google_sheet_utility.h"

namespace Vexlo
{
namespace
{

template <class T>
std::optional<T> AnyOf(const std::vector<T>& list)
{
    // The empty list is caught before `Sample`, which needs something to choose from.
    return list.empty() ? std::nullopt : std::optional(RandomUtils::Sample(list));
}

} // namespace

std::optional<NotificationInfo> NotificationData::GetOneMessage(NotificationType type) const
{
    return AnyOf(GetMessage(type));
}

std::optional<std::string> NotificationData::RandomMessage() const
{
    return AnyOf(listMgs);
}

std::vector<NotificationInfo> NotificationData::GetMessage(NotificationType type) const
{
    // Filters a copy, so `listInfo` keeps its entries. A type without entries gives an empty list,
    // not an error.
    std::vector<NotificationInfo> entries = listInfo;
    std::erase_if(entries, [type](const NotificationInfo& entry) { return entry.type != type; });
    return entries;
}

NotificationInfo NotificationData::GetMessage(int index) const
{
    // A negative index becomes a huge unsigned one, so `at` throws for it too.
    if (const NotificationInfo& entry = listInfo.at(index); !entry.message.empty())
        return entry;
    // With no generic messages either, the text is empty. Type and time keep their defaults, not
    // the entry's.
    return {.id = kGenericId, .title = {}, .message = RandomMessage().value_or("")};
}

Platform::TimeSpan NotificationData::GetTimeSpan(int index) const
{
    using Platform::TimeSpan;
    const NotificationInfo& entry = listInfo.at(index);
    if (entry.timeType == NotificationTimeType::Second)
        return TimeSpan::FromSeconds(entry.time);
    // What is neither seconds nor hours counts as days.
    return entry.timeType == NotificationTimeType::Hour ? TimeSpan::FromHours(entry.time)
                                                        : TimeSpan::FromDays(entry.time);
}

bool NotificationData::HasId(std::string_view id) const
{
    return std::ranges::find(listInfo, id, &NotificationInfo::id) != listInfo.end();
}

void NotificationData::SetDataFromGoogleDoc()
{
    GoogleSheetUtility::ParseGoogleDocToConfigAsset(googleDocUrl, kAssetName, listInfo);
}

} // namespace Vexlo

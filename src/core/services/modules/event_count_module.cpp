/*
 * Keeps one counter per event in the data service and holds no copy in memory.
 */
#include "core/services/modules/event_count_module.h"

#include "core/player/counts.h"
#include "core/storage/data_service.h"

namespace Vexlo
{

int EventCountModule::GetCount(std::string_view eventID) const
{
    return m_Data.GetInt(GetSaveKey(eventID), 0);
}

int EventCountModule::IncreaseCount(std::string_view eventID)
{
    // At the top of the int range the count stays put instead of overflowing.
    const int count = SaturatingAdd(GetCount(eventID), 1);
    m_Data.SetInt(GetSaveKey(eventID), count);
    return count;
}

void EventCountModule::ResetCount(std::string_view eventID)
{
    m_Data.SetInt(GetSaveKey(eventID), 0);
}

std::string EventCountModule::GetSaveKey(std::string_view eventID)
{
    // An event "level_up" is stored under "EventCount.level_up".
    return std::string(COUNT_PREFIX).append(eventID);
}

} // namespace Vexlo

/*
 * Keeps one entry for an event name, found by linear search, and adds a back-end to it only if it
 * is not listed yet.
 */
#include "core/services/analytic_save_data.h"

#include <algorithm>

namespace Vexlo
{

bool AnalyticSaveData::IsPushedEvent(std::string_view eventName, AnalyticDataParamType type) const
{
    const auto entry = std::ranges::find(listParam, eventName, &AnalyticDataParam::eventName);
    return entry != listParam.end() && std::ranges::count(entry->listType, type) > 0;
}

// Changes the list in memory and saves nothing.
void AnalyticSaveData::AddData(std::string_view eventName, AnalyticDataParamType type)
{
    const auto entry = std::ranges::find(listParam, eventName, &AnalyticDataParam::eventName);
    if (entry == listParam.end())
        listParam.push_back({std::string(eventName), {type}});
    else if (!IsPushedEvent(eventName, type))
        entry->listType.push_back(type);
}

} // namespace Vexlo

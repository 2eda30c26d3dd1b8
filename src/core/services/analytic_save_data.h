#pragma once

#include "engine/records/record.h"

#include <string>
#include <vector>

namespace Vexlo
{

// The back-ends that send some events only once per install. The numbers are saved.
enum class AnalyticDataParamType
{
    Adjust = 1,
    Firebase = 2
};

struct AnalyticDataParam
{
    std::string eventName;
    std::vector<AnalyticDataParamType> listType; // Who has sent it.

    RECORD(AnalyticDataParam, eventName, listType)
};

// The saved record of the once-only events that have been sent.
struct AnalyticSaveData
{
    static constexpr std::string_view kStoreKey = "AnalyticEventData";

    bool IsPushedEvent(std::string_view eventName, AnalyticDataParamType type) const;
    void AddData(std::string_view eventName, AnalyticDataParamType type);

    std::vector<AnalyticDataParam> listParam;

    RECORD(AnalyticSaveData, listParam)
};

} // namespace Vexlo

#pragma once

#include "core/services/interfaces/time_service.h"

namespace Vexlo
{

class IDataService;

// Counts the days played and the days since the first run. Both read 1 until the first update of a run.
class RetentionModule
{
public:
    static constexpr std::string_view FIRST_TIME_KEY = "Retention.FirstTime";
    static constexpr std::string_view LAST_TIME_KEY = "Retention.LastTime";
    static constexpr std::string_view COUNT_DATE_KEY = "Retention.CountDate";
    static constexpr std::string_view COUNT_DAY_KEY = "Retention.CountDay";

    RetentionModule(IDataService& dataService, const ITimeServer& timeServer) : m_Data(dataService), m_Time(timeServer)
    {}

    void UpdateTimeNow();

    // Calendar days on which the game ran.
    int GetCountDate() const { return m_CountDate; }
    // Whole days since the first run, plus 1.
    int GetCountDay() const { return m_CountDay; }

private:
    Platform::DateTime ReadTime(std::string_view key, Platform::DateTime defaultTime) const;
    void WriteTime(std::string_view key, Platform::DateTime time);

    IDataService& m_Data;
    const ITimeServer& m_Time;
    int m_CountDate = 1;
    int m_CountDay = 1;
};

} // namespace Vexlo

/*
 * Compares the current time with the stored times of the first and the last run, then writes both
 * counts back.
 */
#include "core/services/modules/retention_module.h"

#include "core/player/counts.h"
#include "core/storage/data_service.h"
#include "core/text/parse.h"

namespace Vexlo
{

using Platform::DateTime;

void RetentionModule::UpdateTimeNow()
{
    const DateTime now = m_Time.GetTimeNowToLocal();
    if (!m_Data.HasKey(FIRST_TIME_KEY))
    {
        WriteTime(FIRST_TIME_KEY, now);
        WriteTime(LAST_TIME_KEY, now);
    }

    m_CountDate = m_Data.GetInt(COUNT_DATE_KEY, 1);
    // Dates are compared, not hours: runs at 23:50 and 00:10 count as two days.
    if (ReadTime(LAST_TIME_KEY, now).date() != now.date())
        m_CountDate = SaturatingAdd(m_CountDate, 1);

    // After 47 hours one whole day has passed, so the count is 2.
    const int daysSinceFirst = (now - ReadTime(FIRST_TIME_KEY, now)).days();
    m_CountDay = daysSinceFirst >= 0 ? daysSinceFirst + 1 : m_Data.GetInt(COUNT_DAY_KEY, 1);

    // Written after the date check, which needs the previous time.
    WriteTime(LAST_TIME_KEY, now);
    m_Data.SetInt(COUNT_DATE_KEY, m_CountDate);
    m_Data.SetInt(COUNT_DAY_KEY, m_CountDay);
}

DateTime RetentionModule::ReadTime(std::string_view key, DateTime defaultTime) const
{
    const auto ticks = TryParse<std::int64_t>(m_Data.GetString(key, ""));
    return ticks && *ticks >= 0 && *ticks <= DateTime::kMaxTicks ? DateTime(*ticks) : defaultTime;
}

void RetentionModule::WriteTime(std::string_view key, DateTime time)
{
    // Text, because SetInt takes an int and ticks need 64 bits.
    m_Data.SetString(key, std::to_string(time.ticks()));
}

} // namespace Vexlo

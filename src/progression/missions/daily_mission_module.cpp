/*
 * Keeps the progress of daily missions by key and starts it afresh on a new day. No timer does
 * this: a mission's state is reached through a lookup that checks the day first, so the reset
 * happens at the first such call after the change hour. The configuration must be set before that,
 * as a reset creates its states from it.
 */
#include "progression/missions/daily_mission_module.h"

#include "core/player/counts.h"
#include "core/storage/data_service.h"
#include "platform/clock.h"

namespace Vexlo
{

namespace
{

constexpr int kCountdownHour = 4;

} // namespace

DailyMissionModule::DailyMissionModule(std::string saveKey, std::string lastDayKey, int hourChangeDay,
                                       IDataService& data)
    : m_SaveKey(std::move(saveKey)), m_LastDayKey(std::move(lastDayKey)), m_HourChangeDay(hourChangeDay), m_Data(data)
{}

void DailyMissionModule::SetConfig(const std::vector<DailyMissionConfig>& configs)
{
    // Merges by key: a mission configured earlier and absent from this list stays.
    for (const DailyMissionConfig& mission : configs)
        m_Configs[mission.KeyName] = mission;
    m_MissionData = m_Data.GetObject(m_SaveKey, States());
    if (m_MissionData.empty())
        ClearStates();
}

void DailyMissionModule::AddValue(const std::string& keyName, int value)
{
    MissionData& mission = Today(keyName);
    mission.Value = SaturatingAdd(mission.Value, value);
}

void DailyMissionModule::SetValueIfHigher(const std::string& keyName, int value)
{
    MissionData& mission = Today(keyName);
    mission.Value = std::max(mission.Value, value);
}

int DailyMissionModule::GetConditionValue(const std::string& keyName)
{
    // The condition does not depend on the day, yet asking for it can trigger the daily reset.
    CheckDay();
    return m_Configs.at(keyName).ConditionValue;
}

bool DailyMissionModule::IsProgressDone(const std::string& keyName)
{
    return GetValue(keyName) >= m_Configs.at(keyName).ConditionValue;
}

bool DailyMissionModule::IsRewardUnClaim(const std::string& keyName)
{
    return IsProgressDone(keyName) && !IsClaimedReward(keyName);
}

unsigned DailyMissionModule::GetSecondsRemainTime()
{
    const Platform::DateTime now = Platform::Clock::Now();
    // At 02:30 the target is 04:00 today, 5400 seconds away; at 05:00 it is 04:00 tomorrow, 82800
    // seconds away. At exactly 04:00 a full day remains, so the difference is above 0 and fits an
    // unsigned value.
    const Platform::DateTime next = now.date().AddHours(kCountdownHour).AddDays(now.hour() < kCountdownHour ? 0 : 1);
    return static_cast<unsigned>((next - now).ticks() / Platform::TimeSpan::kTicksPerSecond);
}

void DailyMissionModule::SaveData()
{
    m_Data.SetObject(m_SaveKey, m_MissionData);
    m_Data.Save();
}

// A mission that was added after the states were stored starts empty.
MissionData& DailyMissionModule::Today(const std::string& keyName)
{
    CheckDay();
    // The configuration is looked up even when the state exists, so an unknown key throws either
    // way.
    return m_MissionData.try_emplace(keyName, MissionData{m_Configs.at(keyName).KeyName}).first->second;
}

void DailyMissionModule::CheckDay()
{
    const Platform::DateTime now = Platform::Clock::Now();
    // With no stored day, today is taken as the last one, so the first call does not clear
    // anything.
    if (!m_LastDay)
        SetLastDay(m_Data.GetObject(m_LastDayKey, now));
    // With a change hour of 6 and Monday as the last day, Tuesday 05:59 still keeps Monday's
    // progress; the first call from 06:00 on clears it and stores Tuesday.
    if (m_LastDay->date() == now.date() || now.hour() < m_HourChangeDay)
        return;
    ClearStates();
    SetLastDay(now);
}

void DailyMissionModule::SetLastDay(Platform::DateTime day)
{
    m_LastDay = day;
    m_Data.SetObject(m_LastDayKey, day);
}

void DailyMissionModule::ClearStates()
{
    // This ends the life of references that Today returned, so none may be kept across a later
    // call that checks the day.
    m_MissionData.clear();
    for (const auto& [keyName, mission] : m_Configs)
        m_MissionData[keyName] = {keyName};
    m_Data.SetObject(m_SaveKey, m_MissionData);
}

} // namespace Vexlo

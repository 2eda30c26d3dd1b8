#pragma once

#include "core/services/interfaces/daily_mission_service.h"
#include "platform/date_time.h"

#include <map>
#include <optional>

namespace Vexlo
{

class IDataService;

// The saved state of one mission.
struct MissionData
{
    std::string KeyName;
    int Value = 0;
    bool IsClaimed = false;
    bool IsDone = false;
    RECORD(MissionData, KeyName, Value, IsClaimed, IsDone)
};

// Missions kept in a store, and cleared once a day from a given hour on. Progress stays in memory until `SaveData`.
// A key without a configuration throws.
class DailyMissionModule final : public IDailyMissionService
{
public:
    // The store must outlive the module.
    DailyMissionModule(std::string saveKey, std::string lastDayKey, int hourChangeDay, IDataService& data);

    void SetConfig(const std::vector<DailyMissionConfig>& configs) override;
    void AddValue(const std::string& keyName, int value) override;
    void SetValue(const std::string& keyName, int value) override { Today(keyName).Value = value; }
    void SetValueIfHigher(const std::string& keyName, int value) override;
    int GetValue(const std::string& keyName) override { return Today(keyName).Value; }
    int GetConditionValue(const std::string& keyName) override;
    bool IsProgressDone(const std::string& keyName) override;
    bool IsClaimedReward(const std::string& keyName) override { return Today(keyName).IsClaimed; }
    bool IsRewardUnClaim(const std::string& keyName) override;
    // Only marks it: the caller grants the reward.
    void ClaimReward(const std::string& keyName) override { Today(keyName).IsClaimed = true; }
    int GetReward(const std::string& keyName) override { return m_Configs.at(keyName).RewardEarn; }
    int GetSkipCost(const std::string& keyName) override { return m_Configs.at(keyName).SkipCost; }
    bool IsCanSkip(const std::string& keyName) override { return m_Configs.at(keyName).IsCanSkip; }
    // To the next 04:00, whatever the hour at which the day changes.
    unsigned GetSecondsRemainTime() override;
    void SaveData() override;

private:
    using States = std::map<std::string, MissionData>;

    MissionData& Today(const std::string& keyName);
    void CheckDay();
    void SetLastDay(Platform::DateTime day);
    void ClearStates();

    std::string m_SaveKey;
    std::string m_LastDayKey;
    int m_HourChangeDay;
    IDataService& m_Data;
    std::optional<Platform::DateTime> m_LastDay;
    std::map<std::string, DailyMissionConfig> m_Configs;
    States m_MissionData;
};

} // namespace Vexlo

/*
 * Describes a daily mission and the operations on its progress, reward and skipping. A mission is
 * named by a string key in every call that concerns just one, so callers need no pointer to its
 * config.
 */
#pragma once

#include "engine/records/record.h"

#include <string>
#include <vector>

namespace Vexlo
{

struct DailyMissionConfig
{
    std::string KeyName;
    int ConditionValue = 0; // The progress at which the mission is done.
    bool IsCanSkip = false;
    int RewardEarn = 0;
    int SkipCost = 0;

    // A new field has to be named here as well to be part of the record.
    RECORD(DailyMissionConfig, KeyName, ConditionValue, IsCanSkip, RewardEarn, SkipCost)
};

// Missions whose progress starts again each day.
class IDailyMissionService
{
public:
    virtual ~IDailyMissionService() = default;

    virtual void SetConfig(const std::vector<DailyMissionConfig>& configs) = 0;
    virtual void AddValue(const std::string& keyName, int value) = 0;
    virtual void SetValue(const std::string& keyName, int value) = 0;
    virtual void SetValueIfHigher(const std::string& keyName, int value) = 0;
    // None of the queries is const, so an implementation may update its state when asked; don't
    // assume that a read leaves it unchanged.
    virtual int GetValue(const std::string& keyName) = 0;
    virtual int GetConditionValue(const std::string& keyName) = 0;
    virtual bool IsProgressDone(const std::string& keyName) = 0;
    virtual bool IsClaimedReward(const std::string& keyName) = 0;
    virtual bool IsRewardUnClaim(const std::string& keyName) = 0;
    virtual void ClaimReward(const std::string& keyName) = 0;
    virtual int GetReward(const std::string& keyName) = 0;
    virtual int GetSkipCost(const std::string& keyName) = 0;
    virtual bool IsCanSkip(const std::string& keyName) = 0;
    virtual unsigned GetSecondsRemainTime() = 0;
    virtual void SaveData() = 0;
};

} // namespace Vexlo

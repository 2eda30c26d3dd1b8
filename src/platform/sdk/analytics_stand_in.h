/*
 * Declares an analytics service that records calls locally, with public behaviours that set how
 * its two callback requests are answered.
 */
#pragma once

#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/stand_in.h"

namespace Platform
{

// Sends nothing: what it is given goes to "analytics.jsonl".
class AnalyticsStandIn final : public AnalyticsSdk
{
public:
    void CheckAndFixDependencies(SdkCallback onDone) override { start.Answer(std::move(onDone)); }
    std::string appId() const override { return "stand-in"; }
    void LogEvent(const std::string& name, const AnalyticParams& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void RequestInstanceId(std::function<void(std::optional<std::string>)> onDone) override;

    // Governs only the dependency check; events and properties are journalled whatever its
    // outcome.
    StandInBehaviour start;
    StandInBehaviour instanceId;

private:
    Journal m_Journal{"analytics"};
};

} // namespace Platform

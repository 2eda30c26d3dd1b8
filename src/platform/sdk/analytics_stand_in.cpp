/*
 * Supplies the analytics service for a run by writing events and user properties to a journal and
 * answering id requests as configured.
 */
#include "platform/sdk/analytics_stand_in.h"

#include "platform/run_state.h"
#include "platform/sdk/install_id.h"

namespace Platform
{

AnalyticsSdk& AnalyticsSdk::Get()
{
    return RunState<AnalyticsStandIn>();
}

void AnalyticsStandIn::LogEvent(const std::string& name, const AnalyticParams& params)
{
    m_Journal.Append("event", {{"name", name}}, params);
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value)
{
    m_Journal.Append("userProperty", {{"name", name}, {"value", value}});
}

void AnalyticsStandIn::RequestInstanceId(std::function<void(std::optional<std::string>)> onDone)
{
    // The install id is looked up when the answer comes, and an error becomes an empty id.
    instanceId.Answer(
        [onDone](const SdkError& error) { onDone(error ? std::nullopt : std::optional(InstallId("AnalyticsId"))); });
}

} // namespace Platform

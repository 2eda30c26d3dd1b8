/*
 * Records attribution calls in a journal, but only after a successful start. Until then Track
 * keeps them in memory, and the answer to Start writes them out in the order they were made. The
 * device id and the attribution are likewise withheld until that point.
 */
#include "platform/sdk/attribution_stand_in.h"

#include "platform/run_state.h"
#include "platform/sdk/install_id.h"

#include <utility>

namespace Platform
{
namespace
{

AnalyticParams Describe(const Revenue& revenue)
{
    return {{"value", revenue.amount}, {"currency", revenue.currency}};
}

} // namespace

AttributionSdk& AttributionSdk::Get()
{
    return RunState<AttributionStandIn>();
}

void AttributionStandIn::Start(const AttributionSettings& settings)
{
    // The flag is copied because the settings may be gone when the answer comes.
    start.Answer([this, isSandbox = settings.isSandbox](const SdkError& error) {
        // After a failed start the calls keep waiting, and a later Start can still write them.
        if (error)
            return;
        m_HasStarted = true;
        m_Journal.Append("start", {{"environment", isSandbox ? "sandbox" : "production"}});
        // The exchange empties the list, so starting again does not write the same calls twice.
        for (const auto& [call, details] : std::exchange(m_Waiting, {}))
            m_Journal.Append(call, details);
    });
}

std::string AttributionStandIn::deviceId() const
{
    return m_HasStarted ? InstallId("AttributionId") : "";
}

std::optional<Attribution> AttributionStandIn::attribution() const
{
    if (!m_HasStarted)
        return std::nullopt;
    return Attribution{.network = "Organic", .campaign = {}, .creative = {}};
}

void AttributionStandIn::TrackDataSharing(bool isEnabled)
{
    Track("dataSharing", {{"enabled", isEnabled}});
}

void AttributionStandIn::TrackEvent(const AttributionEvent& event)
{
    AnalyticParams details{{"name", event.token}};
    // Without revenue the entry has no value or currency at all, which differs from an amount of
    // 0.
    if (event.revenue)
        details.SetAll(Describe(*event.revenue));
    if (!event.transactionId.empty())
        details.Set("transactionId", event.transactionId);
    Track("event", std::move(details));
}

void AttributionStandIn::TrackAdRevenue(const AttributionAdRevenue& adRevenue)
{
    AnalyticParams details{{"source", adRevenue.source},
                           {"network", adRevenue.network},
                           {"unit", adRevenue.unit},
                           {"placement", adRevenue.placement}};
    details.SetAll(Describe(adRevenue.revenue));
    Track("adRevenue", std::move(details));
}

void AttributionStandIn::Track(std::string call, AnalyticParams details)
{
    if (m_HasStarted)
        m_Journal.Append(call, details);
    else
        m_Waiting.emplace_back(std::move(call), std::move(details));
}

} // namespace Platform

/*
 * Declares an attribution service that journals what it is given, holding back calls made before
 * it has started.
 */
#pragma once

#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/stand_in.h"

namespace Platform
{

// Sends nothing: what it is given goes to "attribution.jsonl" once it has started.
class AttributionStandIn final : public AttributionSdk
{
public:
    void Start(const AttributionSettings& settings) override;
    std::string version() const override { return "stand-in"; }
    std::string deviceId() const override;
    std::optional<Attribution> attribution() const override;

    void TrackDataSharing(bool isEnabled) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;

    StandInBehaviour start;

private:
    void Track(std::string call, AnalyticParams details);

    Journal m_Journal{"attribution"};
    // Calls made before the start, oldest first; empty once it has succeeded.
    std::vector<std::pair<std::string, AnalyticParams>> m_Waiting;
    // Set by a successful answer to Start and never cleared, so it lasts as long as the object.
    bool m_HasStarted = false;
};

} // namespace Platform

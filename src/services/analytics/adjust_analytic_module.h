#pragma once

#include "services/analytics/base_analytic_module.h"

#include <map>
#include <optional>

namespace Vexlo
{

// The attribution SDK's back-end. It sends just the events that have a token, and none of their parameters.
class AdjustAnalyticModule : public BaseAnalyticModule
{
public:
    // In the platform's settings; 1 picks the SDK's sandbox from the next start on.
    static constexpr std::string_view ADJUST_SANDBOX = "ADJUST_SAND_BOX";
    static constexpr const char* ADJUST_IN_APP_PURCHASE = "adjust_in_app_purchase";

    // Starts the SDK, with the token of this platform.
    void InitAdjust(const std::string& androidID, const std::string& iosID);
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void PushEventFullAd() {}
    void PushEventRewardAd() {}

    // The events whose value is revenue.
    void SetListEventRev(std::vector<std::string> eventNames) { m_ListEventRev = std::move(eventNames); }
    std::optional<std::string> GetIAPEventId() const { return TokenOf(ADJUST_IN_APP_PURCHASE); }

    std::string AppID;
    std::map<std::string, std::string> DictEvent; // From event name to token.

private:
    std::optional<std::string> TokenOf(const std::string& eventName) const;

    std::vector<std::string> m_ListEventRev;
};

} // namespace Vexlo

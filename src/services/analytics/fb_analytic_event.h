#pragma once

#include "services/analytics/base_analytic_module.h"

namespace Vexlo
{

// The social SDK's back-end. It sends every event as it is.
class FBAnalyticEvent : public BaseAnalyticModule
{
public:
    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
};

} // namespace Vexlo

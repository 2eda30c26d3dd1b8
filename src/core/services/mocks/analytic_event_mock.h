#pragma once

#include "services/analytics/base_analytic_module.h"

namespace Vexlo
{

// The back-end that only writes each event to the log.
class AnalyticEventMock : public BaseAnalyticModule
{
public:
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
};

} // namespace Vexlo

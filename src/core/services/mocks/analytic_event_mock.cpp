/*
 * Writes analytics events and user properties to the log, unless the module is disabled.
 */
#include "core/services/mocks/analytic_event_mock.h"

#include "core/prelude.h"

namespace Vexlo
{

// The number passed with the event is left out of the log line.
void AnalyticEventMock::PushEvent(const std::string& eventName, float, const AnalyticParams& param)
{
    if (!IsDisable())
        Log::Info("AnalyticMockEvent {}: {}", eventName, param.ToJsonText());
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& property)
{
    if (!IsDisable())
        Log::Info("AnalyticMock SetUserProperty: {}; {}", name, property);
}

} // namespace Vexlo

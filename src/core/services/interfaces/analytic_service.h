#pragma once

#include "platform/sdk/analytic_params.h"

#include <functional>
#include <memory>

namespace Vexlo
{

struct AdjustAnalyticEventConfig;
using Platform::AnalyticParams;

// Where a module hands the events that it wants reported.
using EventSink = std::function<void(const std::string& eventName, float value, const AnalyticParams& param)>;

// One analytics back-end. Each decides for itself whether to send an event, keep it for later or drop it.
class IAnalyticEvent
{
public:
    virtual ~IAnalyticEvent() = default;

    virtual void Init() = 0;
    // Null when there is no event table.
    virtual void Init(std::shared_ptr<const AdjustAnalyticEventConfig> eventConfig) = 0;
    // Sends what was kept while the SDK was not ready, if it is ready now.
    virtual void PushCachedEvents() = 0;
    virtual void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;

    // A disabled back-end drops the events that it is given.
    virtual bool IsDisable() const = 0;
    virtual void SetDisable(bool isDisable) = 0;
};

} // namespace Vexlo

/*
 * Defines the interface through which the game checks the analytics service, logs events and user
 * properties, and asks for an instance id, with Get giving the one implementation in use.
 */
#pragma once

#include "platform/sdk/analytic_params.h"
#include "platform/sdk/sdk_result.h"

namespace Platform
{

// The analytics service. Its callbacks come later, on the main thread.
class AnalyticsSdk
{
public:
    static constexpr const char* kValueParam = "value";
    static constexpr const char* kCurrencyParam = "currency";

    static AnalyticsSdk& Get();
    virtual ~AnalyticsSdk() = default;

    virtual void CheckAndFixDependencies(SdkCallback onDone) = 0;
    virtual std::string appId() const = 0;

    virtual void LogEvent(const std::string& name, const AnalyticParams& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // The callback gets no value when the id cannot be had.
    virtual void RequestInstanceId(std::function<void(std::optional<std::string> id)> onDone) = 0;
};

} // namespace Platform

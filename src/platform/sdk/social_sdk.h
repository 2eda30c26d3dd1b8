#pragma once

#include "platform/sdk/analytic_params.h"

#include <functional>

namespace Platform
{

// The social network's app events.
class SocialSdk
{
public:
    static SocialSdk& Get();
    virtual ~SocialSdk() = default;

    // Calls back later, on the main thread, whether or not the start worked.
    virtual void Init(std::function<void()> onDone) = 0;
    virtual bool isInitialized() const = 0;
    virtual std::string version() const = 0;
    virtual std::string appId() const = 0;

    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool isEnabled) = 0;
    virtual void SetAdvertiserIdCollection(bool isEnabled) = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, const AnalyticParams& params) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

} // namespace Platform

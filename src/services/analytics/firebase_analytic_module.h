#pragma once

#include "core/services/interfaces/set_up_sdk_service.h"
#include "services/analytics/base_analytic_module.h"

#include <map>

namespace Vexlo
{

// The analytics SDK's back-end. It leaves out the ignored and the repeated once-only events,
// and puts the rest into the SDK's form.
class FirebaseAnalyticModule : public BaseAnalyticModule
{
public:
    FirebaseAnalyticModule(const ISetUpSdkService& firebaseSDK, std::vector<std::string> ignoredEvents)
        : m_FirebaseSDK(firebaseSDK), m_ListIgnoredEvent(std::move(ignoredEvents))
    {}

    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;

    // Calls back only with an id.
    static void RequestPseudoId(std::function<void(const std::string& id)> callback);
    bool IsFirebaseReady() const { return m_FirebaseSDK.IsReady(); }

private:
    const ISetUpSdkService& m_FirebaseSDK;
    std::map<std::string, std::string> m_CacheSetProperty;
    std::vector<std::string> m_ListIgnoredEvent;
};

} // namespace Vexlo

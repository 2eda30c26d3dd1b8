/*
 * Sends events to the social SDK while it is up and holds them in the base's cache until then.
 * `PushCachedEvents` has to be called once the SDK is ready, as nothing here watches for it.
 */
#include "services/analytics/fb_analytic_event.h"

#include "core/prelude.h"
#include "platform/sdk/social_sdk.h"

namespace Vexlo
{

using Platform::SocialSdk;

void FBAnalyticEvent::PushCachedEvents()
{
    if (!IsDisable() && SocialSdk::Get().isInitialized())
        ReplayCache();
}

void FBAnalyticEvent::PushEvent(const std::string& eventName, float value, const AnalyticParams& param)
{
    if (IsDisable())
        return;
    if (!SocialSdk::Get().isInitialized())
        return Cache({eventName, value, param});

    Log::Info("Social event {}: {}", eventName, value);
    SocialSdk::Get().LogAppEvent(eventName, value, param);
}

} // namespace Vexlo

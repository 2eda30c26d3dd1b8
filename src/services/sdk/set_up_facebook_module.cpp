/*
 * Starts the social SDK and asks the SDK itself for the outcome, because its answer to Init
 * carries no error. Both ways through Init, with the SDK ready beforehand or started here, end in
 * FinishStart.
 */
#include "services/sdk/set_up_facebook_module.h"

#include "core/text/parse.h"
#include "platform/main_thread.h"
#include "platform/sdk/social_sdk.h"

namespace Vexlo
{

using Platform::SocialSdk;

void SetUpFacebookModule::Init(ResultCallback callback)
{
    if (m_State != SdkState::NotInit)
        return Log::Error("The social SDK is already {}", m_State == SdkState::Initialized ? "started" : "starting");
    if (IsReady())
        return FinishStart(callback);

    m_State = SdkState::Initializing;
    SocialSdk::Get().Init(Listener<>(this, [this, callback] {
        FinishStart(callback);
        const std::string appId = SocialSdk::Get().appId();
        Log::Warning("Social SDK version: {}", SocialSdk::Get().version());
        Log::Warning("Social app id: {}", IsBlank(appId) ? "null" : appId);
    }));
}

bool SetUpFacebookModule::IsReady() const
{
    return SocialSdk::Get().isInitialized();
}

void SetUpFacebookModule::FinishStart(const ResultCallback& callback)
{
    const bool isReady = IsReady();
    // Going back to NotInit, not to a failed state, is what lets a later Init pass its first
    // check.
    m_State = isReady ? SdkState::Initialized : SdkState::NotInit;
    if (isReady)
    {
        SocialSdk::Get().ActivateApp();
        Log::Info("The social SDK has started");
    }
    else
    {
        Log::Error("The social SDK cannot start");
    }
    // Posted on both ways, so a caller is answered alike whether or not the SDK was ready
    // beforehand.
    Platform::MainThread::Post([callback, isReady] { SafeInvoke(callback, isReady); });
}

} // namespace Vexlo

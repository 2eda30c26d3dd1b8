/*
 * Checks the dependencies of the analytics SDK and keeps the outcome in m_State, from which Report
 * answers the first Init and later ones alike.
 */
#include "services/sdk/set_up_firebase_module.h"

#include "platform/sdk/analytics_sdk.h"

namespace Vexlo
{

using Platform::AnalyticsSdk;
using Platform::SdkError;

void SetUpFirebaseModule::Init(ResultCallback callback)
{
    // Stored before the checks, since a call after the end is answered through Report as well.
    m_CallBack = std::move(callback);
    if (m_State == SdkState::Initializing)
        return Log::Error("The analytics SDK is already starting");
    if (m_State != SdkState::NotInit)
    {
        Log::Error("The analytics SDK has already {}", IsReady() ? "started" : "failed to start");
        return Report();
    }

    m_State = SdkState::Initializing;
    AnalyticsSdk::Get().CheckAndFixDependencies(
        Listener<const SdkError&>(this, &SetUpFirebaseModule::OnDependenciesChecked));
}

void SetUpFirebaseModule::OnDependenciesChecked(const SdkError& problem)
{
    m_State = problem ? SdkState::FailInit : SdkState::Initialized;
    if (problem)
        Log::Error("The analytics SDK cannot start: {}", *problem);
    Report();
}

void SetUpFirebaseModule::Report()
{
    if (IsReady())
        Log::Warning("Analytics app id: {}", AnalyticsSdk::Get().appId());
    // The member is emptied before the call, so a callback runs once and may itself call Init with
    // a new one.
    SafeInvoke(std::exchange(m_CallBack, {}), IsReady());
}

} // namespace Vexlo

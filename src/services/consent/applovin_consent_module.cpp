/*
 * Settles consent from the stored record or, without one, by starting the mediation SDK and
 * reading its dialog state. True means that no panel is needed, false that the player must be
 * asked. The answer may come inside `CheckConsent` or later, from `OnSdkInitialized`.
 */
#include "services/consent/applovin_consent_module.h"

#include "core/text/parse.h"
#include "platform/sdk/mediation_sdk.h"

namespace Vexlo
{

using Platform::MediationSdk;

void ApplovinConsentModule::CheckConsent(ResultCallback onConsentState)
{
    if (IsHaveConsent())
        return SafeInvoke(onConsentState, true);
    if (!m_ApplovinConfig || IsBlank(m_ApplovinConfig->current().appID))
    {
        Log::Error("The mediation SDK cannot be initialised for consent without its key");
        return SafeInvoke(onConsentState, false);
    }

    std::string& key = m_ApplovinConfig->current().appID;
    key = std::string(Trim(key));
    // Kept before the SDK starts, because the listener answers through this member.
    m_OnConsentState = std::move(onConsentState);
    MediationSdk::Get().SetSdkKey(key);
    MediationSdk::Get().Initialize(Listener<>(this, &ApplovinConsentModule::OnSdkInitialized));
}

void ApplovinConsentModule::OnSdkInitialized()
{
    const bool isExempt = MediationSdk::Get().consentDialogState() == Platform::ConsentDialogState::DoesNotApply;
    if (isExempt)
        SetAcceptConsent();
    // Emptied before the call, so a new check begun by the callback keeps its own callback.
    SafeInvoke(std::exchange(m_OnConsentState, {}), isExempt);
}

} // namespace Vexlo

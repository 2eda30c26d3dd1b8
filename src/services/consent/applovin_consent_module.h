#pragma once

#include "core/prelude.h"
#include "services/ads/ads_config.h"
#include "services/consent/stored_consent_service.h"

namespace Vexlo
{

// Asks the mediation SDK whether the player's region needs the consent panel.
class ApplovinConsentModule final : public StoredConsentService, public Trackable
{
public:
    // In the platform's settings; present once consent is recorded.
    static constexpr const char* IS_ACCEPT_CONSENT = kAcceptConsentKey;

    // The configuration must outlive the module; its key is trimmed in place.
    void Init(AdsConfig& applovinConfig) { m_ApplovinConfig = &applovinConfig; }
    // There is no time-out: if the SDK never starts, there is no answer.
    void CheckConsent(ResultCallback onConsentState) override;

private:
    void OnSdkInitialized();

    AdsConfig* m_ApplovinConfig = nullptr;
    ResultCallback m_OnConsentState;
};

} // namespace Vexlo

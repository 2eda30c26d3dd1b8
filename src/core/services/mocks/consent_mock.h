#pragma once

#include "core/services/interfaces/consent_service.h"
#include "platform/settings/settings_store.h"

namespace Vexlo
{

// Asks no SDK: consent is needed until it has been given once.
class ConsentMock : public IConsentService
{
public:
    void CheckConsent(ResultCallback onConsentState) override { SafeInvoke(onConsentState, IsHaveConsent()); }
    bool IsHaveConsent() const override { return Platform::Settings().HasKey(kAcceptConsentKey); }

    void SetAcceptConsent() override
    {
        Platform::Settings().SetInt(kAcceptConsentKey, 1);
        Platform::Settings().Save();
    }
};

} // namespace Vexlo

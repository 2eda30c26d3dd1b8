#pragma once

#include "services/consent/stored_consent_service.h"

namespace Vexlo
{

// Asks no SDK: consent is needed until it has been given once.
class ConsentMock : public StoredConsentService
{
public:
    void CheckConsent(ResultCallback onConsentState) override { SafeInvoke(onConsentState, IsHaveConsent()); }
};

} // namespace Vexlo

#pragma once

#include "core/services/interfaces/consent_service.h"
#include "platform/settings/settings_store.h"

namespace Vexlo
{

// A consent service that keeps its record in the platform's settings.
class StoredConsentService : public IConsentService
{
public:
    bool IsHaveConsent() const override { return Platform::Settings().HasKey(kAcceptConsentKey); }

    void SetAcceptConsent() override
    {
        Platform::Settings().SetInt(kAcceptConsentKey, 1);
        Platform::Settings().Save();
    }
};

} // namespace Vexlo

#pragma once

#include "core/services/interfaces/callbacks.h"

namespace Vexlo
{

// What the consent panel asks and tells.
class IConsentService
{
public:
    // In the platform's settings; present once consent is recorded.
    static constexpr const char* kAcceptConsentKey = "IS_ACCEPT_CONSENT";

    virtual ~IConsentService() = default;

    // Answers true when the panel need not be shown.
    virtual void CheckConsent(ResultCallback onConsentState) = 0;
    virtual bool IsHaveConsent() const = 0;
    virtual void SetAcceptConsent() = 0;
};

} // namespace Vexlo

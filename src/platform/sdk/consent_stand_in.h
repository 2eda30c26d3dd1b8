#pragma once

#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/stand_in.h"

namespace Platform
{

// Its form is a dialog with the button "btnConsent". Consent once given is kept in the settings store.
class ConsentStandIn final : public ConsentSdk
{
public:
    void Update(const ConsentRequest& request, SdkCallback onDone) override;
    ConsentStatus status() const override;
    bool isFormAvailable() const override { return m_IsFormAvailable; }
    void LoadForm(SdkCallback onLoaded) override { loadForm.Answer(std::move(onLoaded)); }
    void ShowForm(SdkCallback onDismissed) override;

    ConsentStatus regionStatus = ConsentStatus::NotRequired; // What an update finds.
    bool hasFormEverywhere = false;                          // Otherwise only where consent is required.
    StandInBehaviour update;
    StandInBehaviour loadForm;
    StandInBehaviour showForm;

private:
    ConsentStatus m_Status = ConsentStatus::Unknown;
    bool m_IsFormAvailable = false;
};

} // namespace Platform

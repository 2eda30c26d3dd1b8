/*
 * Plays the consent service with a native dialog and a stored setting. Update works out the status
 * and whether a form is available, ShowForm queues the dialog, and its button stores the consent,
 * which from then on overrides the status from Update.
 */
#include "platform/sdk/consent_stand_in.h"

#include "platform/native_dialog.h"
#include "platform/run_state.h"
#include "platform/settings/settings_store.h"

namespace Platform
{
namespace
{

constexpr const char* kObtainedKey = "StandIn.ConsentObtained";

NativeDialog Form(const SdkCallback& onDismissed)
{
    const auto consent = [onDismissed] {
        Settings().SetInt(kObtainedKey, 1);
        // Saved before the callback, so that status already reads Obtained there.
        Settings().Save();
        onDismissed(std::nullopt);
    };
    return {.title = "Consent (stand-in)",
            .text = "On a phone, the consent service asks here whether ads may use your data. "
                    "This stand-in sends nothing anywhere.",
            .buttons = {{"btnConsent", "Consent", consent}}};
}

} // namespace

ConsentSdk& ConsentSdk::Get()
{
    return RunState<ConsentStandIn>();
}

void ConsentStandIn::Update(const ConsentRequest& request, SdkCallback onDone)
{
    // The debug region counts only when at least one test device is listed.
    const bool isTestInEea = request.isDebugGeographyEea && !request.testDevices.empty();
    update.Answer([this, isTestInEea, onDone](const SdkError& error) {
        // A failed update leaves the earlier status and form availability as they were.
        if (!error)
        {
            m_Status = isTestInEea ? ConsentStatus::Required : regionStatus;
            m_IsFormAvailable = hasFormEverywhere || m_Status == ConsentStatus::Required;
        }
        onDone(error);
    });
}

ConsentStatus ConsentStandIn::status() const
{
    return Settings().HasKey(kObtainedKey) ? ConsentStatus::Obtained : m_Status;
}

void ConsentStandIn::ShowForm(SdkCallback onDismissed)
{
    // On an error the callback runs without a dialog; otherwise it waits for the button.
    showForm.Answer([onDismissed](const SdkError& error) {
        if (error)
            onDismissed(error);
        else
            NativeDialogs::Show(Form(onDismissed));
    });
}

} // namespace Platform

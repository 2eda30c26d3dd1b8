/*
 * Holds the game back until consent is settled. A spinner shows while the consent service checks;
 * then the gate either passes at once or shows a panel whose accept button passes. Both ways end
 * in `Pass`, which records consent, hides the canvas and calls the caller back.
 */
#include "services/consent/consent_controller.h"

#include "core/services/mocks/consent_mock.h"
#include "core/services/services_controller.h"
#include "engine/canvas/button.h"
#include "services/consent/applovin_consent_module.h"

namespace Vexlo
{
namespace
{

constexpr float kSpinDegreesPerSecond = 150.f;

std::unique_ptr<IConsentService> MakeConsentService(ServicesConfig& config)
{
    if (Platform::Application::isEditor())
        return std::make_unique<ConsentMock>();
    auto service = std::make_unique<ApplovinConsentModule>();
    service->Init(config.ApplovinConfig);
    return service;
}

} // namespace

void ConsentController::AwaitConsent(Callback onRecorded)
{
    StartGetConsent(services().config, std::move(onRecorded));
}

void ConsentController::StartGetConsent(ServicesConfig& config, Callback onGetDone)
{
    canvasConsent->SetActive(true);
    panelConsent->SetActive(false);
    loadingObj->SetActive(true);
    // Held in a member because the answer can come after this method returns, and `Pass` still
    // needs the service. The objects are set up first, since an answer inside `CheckConsent` would
    // otherwise have its changes undone.
    m_ConsentService = MakeConsentService(config);
    m_ConsentService->CheckConsent([this, onGetDone](bool isSettled) { isSettled ? Pass(onGetDone) : Ask(onGetDone); });
}

void ConsentController::Ask(const Callback& onGetDone)
{
    panelConsent->SetActive(true);
    loadingObj->SetActive(false);
    // Handlers from an earlier request are dropped; otherwise one press of accept would also run
    // the old callbacks.
    btnConsentURL->onClick.Clear();
    btnConsentURL->onClick.Add(this, [] { services().OpenPrivacyPolicyURL(); });
    btnAccept->onClick.Clear();
    btnAccept->onClick.Add(this, [this, onGetDone] { Pass(onGetDone); });
}

void ConsentController::Pass(const Callback& onGetDone)
{
    m_ConsentService->SetAcceptConsent();
    canvasConsent->SetActive(false);
    SafeInvoke(onGetDone);
}

void ConsentController::OnUpdate()
{
    if (!loadingObj->activeInHierarchy())
        return;
    // Unscaled time keeps the spinner turning while game time stands still. At 150 degrees a
    // second, a full turn takes 2.4 seconds.
    const Quat turn = AngleAxis(kSpinDegreesPerSecond * Time::unscaledDeltaTime(), -kForward);
    loadingObj->SetLocalRotation(loadingObj->localRotation() * turn);
}

} // namespace Vexlo

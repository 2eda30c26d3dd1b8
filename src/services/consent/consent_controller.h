#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/prelude.h"
#include "core/services/interfaces/consent_service.h"

namespace Engine
{
class Button;
}

namespace Vexlo
{

struct ServicesConfig;

// The gate before the game's own logic: it asks for consent where that is needed, once in the life of an install.
// No controller has woken while it is up, so it uses no sound and no player's record.
class ConsentController final : public Component, public IConsentGate
{
public:
    Ref<SceneObject> canvasConsent;
    Ref<SceneObject> loadingObj;
    Ref<SceneObject> panelConsent;
    Ref<Button> btnConsentURL;
    Ref<Button> btnAccept;

    void AwaitConsent(Callback onRecorded) override;
    // With consent on record, `onGetDone` runs inside this call.
    void StartGetConsent(ServicesConfig& config, Callback onGetDone);

    void OnUpdate() override;

private:
    void Ask(const Callback& onGetDone);
    void Pass(const Callback& onGetDone);

    std::unique_ptr<IConsentService> m_ConsentService;
};

ConsentController& BuildConsentController(SceneObject& parent);

} // namespace Vexlo

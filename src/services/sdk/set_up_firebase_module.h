#pragma once

#include "core/prelude.h"
#include "core/services/interfaces/set_up_sdk_service.h"
#include "platform/sdk/sdk_result.h"

namespace Vexlo
{

// Starts the analytics and remote-configuration SDK, once: its first success or failure is final.
class SetUpFirebaseModule : public ISetUpSdkService, public Trackable
{
public:
    // While a start is running, only the latest callback hears its result.
    void Init(ResultCallback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override { return m_State == SdkState::Initialized; }

private:
    void OnDependenciesChecked(const Platform::SdkError& problem);
    void Report();

    SdkState m_State = SdkState::NotInit;
    ResultCallback m_CallBack;
};

} // namespace Vexlo

#pragma once

#include "core/prelude.h"
#include "core/services/interfaces/set_up_sdk_service.h"

namespace Vexlo
{

// Starts the social SDK and tells it that the app was opened. After a failure it can be started again.
class SetUpFacebookModule : public ISetUpSdkService, public Trackable
{
public:
    // Does not call back when the SDK is starting or has been started.
    void Init(ResultCallback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override;

private:
    void FinishStart(const ResultCallback& callback);

    SdkState m_State = SdkState::NotInit;
};

} // namespace Vexlo

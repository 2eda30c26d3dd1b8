#pragma once

#include "core/services/interfaces/set_up_sdk_service.h"

namespace Vexlo
{

// Holds the place of an SDK that has not been started.
class SetUpSdkMock : public ISetUpSdkService
{
public:
    void Init(ResultCallback callback) override { SafeInvoke(callback, false); }
    SdkState GetState() const override { return SdkState::FailInit; }
    bool IsReady() const override { return false; }
};

} // namespace Vexlo

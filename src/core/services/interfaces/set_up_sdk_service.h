/*
 * The contract for starting an SDK: Init reports its outcome through the callback, and the state
 * can be read between calls.
 */
#pragma once

#include "core/services/interfaces/callbacks.h"

namespace Vexlo
{

enum class SdkState
{
    NotInit,
    Initializing,
    Initialized,
    FailInit
};

// The start of one SDK.
class ISetUpSdkService
{
public:
    virtual ~ISetUpSdkService() = default;

    virtual void Init(ResultCallback callback) = 0;
    virtual SdkState GetState() const = 0;
    virtual bool IsReady() const = 0;
};

} // namespace Vexlo

#pragma once

#include "platform/sdk/sdk_result.h"

namespace Platform
{

// The store's in-app review. Its callbacks come later, on the main thread.
class ReviewSdk
{
public:
    static ReviewSdk& Get();
    virtual ~ReviewSdk() = default;

    // The flow can be launched once this has succeeded.
    virtual void RequestReviewInfo(SdkCallback onDone) = 0;
    virtual void LaunchReviewFlow(SdkCallback onClosed) = 0;
};

} // namespace Platform

#pragma once

#include "platform/sdk/review_sdk.h"
#include "platform/sdk/stand_in.h"

namespace Platform
{

// The flow is a dialog with the button "btnCloseReview".
class ReviewStandIn final : public ReviewSdk
{
public:
    void RequestReviewInfo(SdkCallback onDone) override { request.Answer(std::move(onDone)); }
    void LaunchReviewFlow(SdkCallback onClosed) override;

    StandInBehaviour request;
    StandInBehaviour launch;
};

} // namespace Platform

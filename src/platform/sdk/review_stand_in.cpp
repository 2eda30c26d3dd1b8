/*
 * Answers a review request with a dialog, shown once the launch behaviour has succeeded.
 */
#include "platform/sdk/review_stand_in.h"

#include "platform/native_dialog.h"
#include "platform/run_state.h"

namespace Platform
{

ReviewSdk& ReviewSdk::Get()
{
    return RunState<ReviewStandIn>();
}

void ReviewStandIn::LaunchReviewFlow(SdkCallback onClosed)
{
    // An error goes straight to the caller with no dialog. Otherwise onClosed waits for the
    // button, and a silent launch never calls it.
    launch.Answer([onClosed](const SdkError& error) {
        if (error)
            return onClosed(error);
        NativeDialogs::Show({.title = "Review (stand-in)",
                             .text = "On a phone, the store asks for your rating here. Thank you for playing!",
                             .buttons = {{"btnCloseReview", "Close", [onClosed] { onClosed(std::nullopt); }}}});
    });
}

} // namespace Platform

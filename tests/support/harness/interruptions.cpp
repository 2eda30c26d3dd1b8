#include "support/harness/interruptions.h"

#include "platform/run_state.h"
#include "platform/sdk/mediation_stand_in.h"
#include "support/harness/harness.h"
#include "support/harness/sight.h"

namespace Vexlo
{
namespace
{

constexpr const char* kAcceptButton = "ConsentController/btnAccept";
// The SDK's event and then the module's result each wait for the main thread's queue.
constexpr int kFramesToHearOfAnAd = 2;

} // namespace

void GetPastLoading(Harness& game)
{
    const auto isLoaded = [] { return !Sight::IsShown("ScreenLoading"); };
    game.WaitUntil([&] { return isLoaded() || Sight::IsShown(kAcceptButton); }, "the end of loading");
    if (!isLoaded())
        game.Tap(kAcceptButton);
    game.WaitUntil(isLoaded, "the end of loading");
}

void SitOutAd(Harness& game)
{
    const auto& ads = Platform::RunState<Platform::MediationStandIn>();
    if (!ads.fullScreenAd())
        return;
    game.WaitUntil([&] { return ads.secondsUntilReward() == 0; }, "the end of the ad");
    game.Press("btnCloseAd");
    for (int i = 0; i < kFramesToHearOfAnAd; ++i)
        game.Frame();
}

} // namespace Vexlo

/*
 * Drives the game through loading, ads and popups by waiting on what Sight reports and then
 * tapping. ReachQuietHome is the outer loop: at each look it sits out an ad, notes the screens,
 * and taps a way on, until home alone has been seen often enough in a row.
 */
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
// A reward's flight ends in a popup some two seconds after the home screen has come up.
constexpr float kLookInterval = 0.5f; // seconds
// Six looks half a second apart make three seconds of quiet, longer than a reward takes to bring
// up its popup.
constexpr int kQuietLooks = 6;
constexpr int kMostLooks = 200;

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

std::set<std::string> ReachQuietHome(Harness& game)
{
    std::set<std::string> met;
    for (int look = 0, quiet = 0; quiet < kQuietLooks; ++look)
    {
        if (look == kMostLooks)
            throw HarnessError(fmt::format("There is no way home from {}", fmt::join(Sight::Screens(), " ")));
        game.Wait(kLookInterval);
        SitOutAd(game);
        const std::vector<std::string> screens = Sight::Screens();
        met.insert(screens.begin(), screens.end());
        // Starts again from 0 as soon as another screen is shown, even on top of home.
        quiet = screens == std::vector<std::string>{"ScreenHome"} ? quiet + 1 : 0;
        // Tapped only after the screens were noted, so a popup closed here is still among those
        // met.
        for (const char* wayOn : {"btnTabToClaim", "btnClose"})
            if (Selectable* control = Sight::FindControl(wayOn))
                game.Tap(*control);
    }
    return met;
}

} // namespace Vexlo

/*
 * Raises one event name on two separate buses and checks that each wait ends only on its own.
 */
#include "core/lifecycle/event_controller.h"
#include "engine/scene/scene.h"
#include "support/fixtures/screens_test.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/tutorial/wait_for_event.h"

namespace Vexlo
{
namespace
{

using EventWaits = ScreensTest;

TEST_F(EventWaits, EachEndsOnItsOwnBusAndAReplacedOneNever)
{
    StartInLevel();
    TutorialController& tutorials = *Scene::Find<TutorialController>();
    // The second call takes the place of this wait, which then stays open even when the event
    // comes. Anything still waiting on the old handle would not go on.
    const auto replaced = tutorials.WaitForEvent("cue");
    const auto onControllerBus = tutorials.WaitForEvent("cue");
    WaitForEvent onFeatureBus("cue");

    EventController::RaiseEvent("cue");
    EXPECT_FALSE(onControllerBus->isKeepWaiting);
    EXPECT_TRUE(replaced->isKeepWaiting);
    EXPECT_TRUE(onFeatureBus.keepWaiting());
    EventDispatcher::RaiseEvent("cue");
    EXPECT_FALSE(onFeatureBus.keepWaiting());
}

} // namespace
} // namespace Vexlo

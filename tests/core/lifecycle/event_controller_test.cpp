/*
 * Builds small scenes of probe controllers, lets an EventController drive them, and compares the
 * calls they record. The fixture makes the dispatcher object; a test hangs its probes below it or
 * in a container and then adds the EventController, because waking happens during that call unless
 * a gate or a scene build holds it back. The probes append to one trace string, so its text gives
 * both who was called and in what order, and Take() empties it between steps.
 */
#include "core/lifecycle/controller.h"
#include "core/lifecycle/event_controller.h"
#include "engine/engine_test.h"

using testing::ElementsAre;

namespace Vexlo
{
namespace
{

// Writes each call it gets into a trace, after its object's name.
struct Probe : Controller, IEventAwake, IEventStart, IEventListener, IEventQuitApp
{
    explicit Probe(std::string& trace) : trace(trace) {}

    void BehaviourAwake() override { Note("awake"); }
    void BehaviourStart() override { Note("start"); }
    void BehaviourQuitApp() override { Note("quit"); }
    void OnEventRaise(std::string_view gameEvent, const EventParam&) override { Note(gameEvent); }

    void Note(std::string_view call)
    {
        // The note is written before the hook runs, so a hook that throws still leaves its call in
        // the trace.
        trace += fmt::format("{}:{} ", object().name(), call);
        onCall(call);
    }

    std::string& trace;
    // The default does nothing, since calling an empty std::function would throw.
    std::function<void(std::string_view)> onCall = [](std::string_view) {};
};

struct Gate : Component, IConsentGate
{
    // Keeps the callback instead of calling it, so consent stays open until the test calls accept.
    void AwaitConsent(std::function<void()> onRecorded) override { accept = onRecorded; }

    std::function<void()> accept;
};

class EventControllerTest : public EngineTest
{
protected:
    Probe& AddProbe(SceneObject& parent, std::string name) { return parent.CreateChild(name).Add<Probe>(trace); }

    void AddContainerWith(std::string probeName)
    {
        SceneObject& container = Scene::Create("container");
        container.Add<StaticObjectsContainer>().staticControllersParent = container;
        AddProbe(container, probeName);
    }

    std::string Take() { return std::exchange(trace, {}); }

    std::string trace;
    SceneObject& dispatcher = Scene::Create("dispatcher");
};

TEST_F(EventControllerTest, DrivesTheActiveControllersOfTwoLevelsInSceneOrder)
{
    Probe& a = AddProbe(dispatcher, "a");
    // b sits on the second level below the dispatcher and tooDeep on the third, which is out of
    // reach.
    AddProbe(AddProbe(a.object(), "b").object(), "tooDeep");
    Probe& late = AddProbe(dispatcher, "late");
    late.SetActive(false);
    AddContainerWith("kept");

    dispatcher.Add<EventController>();
    EXPECT_EQ(Take(), "kept:awake a:awake b:awake ");
    // Looking a probe up by type finds the one woken last.
    EXPECT_EQ(Controllers::Require<Probe>().object().name(), "b");

    // late missed the waking, so becoming active now earns it no start; a was woken but is
    // inactive when starts are handed out.
    late.SetActive(true);
    a.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Take(), "kept:start b:start ");
}

TEST_F(EventControllerTest, AnInnerRaiseReachesEveryoneBeforeTheOuterGoesOn)
{
    AddProbe(dispatcher, "a").onCall = [](std::string_view call) {
        if (call == "X")
            EventController::RaiseEvent("Y");
    };
    AddProbe(dispatcher, "b");
    dispatcher.Add<EventController>();
    // Due at 0.5 s: nothing after 0.4 s, delivered by 0.6 s.
    EventController::RaiseEventDelay(0.5f, "X");
    RunSeconds(0.4f);
    EXPECT_EQ(Take(), "a:awake b:awake a:start b:start ");
    RunSeconds(0.2f);
    EXPECT_EQ(Take(), "a:X a:Y b:Y b:X ");
}

TEST_F(EventControllerTest, NothingIsDeliveredWhileConsentIsAwaited)
{
    AddProbe(dispatcher, "a");
    Gate& gate = Scene::Create("gate").Add<Gate>();
    dispatcher.Add<EventController>();
    RunFrames(3);
    // The event and the quit are dropped, not queued: neither shows up after consent is given.
    EventController::RaiseEvent("X");
    Loop::Quit();
    EXPECT_EQ(Take(), "");

    gate.accept();
    // A second acceptance must not wake the probe twice.
    gate.accept();
    RunFrames(1);
    EXPECT_EQ(Take(), "a:awake a:start ");
}

TEST_F(EventControllerTest, AFailingControllerDoesNotKeepTheQuitFromTheOthers)
{
    Probe& faulty = AddProbe(dispatcher, "a");
    AddProbe(dispatcher, "b");
    dispatcher.Add<EventController>();
    // Set after the waking, so that the quit is the one call that throws.
    faulty.onCall = [](std::string_view) { throw std::runtime_error("broken"); };
    Loop::Quit();
    EXPECT_THAT(trace, testing::EndsWith("a:quit b:quit "));
    EXPECT_THAT(TakeExceptions(), ElementsAre("broken"));
}

TEST_F(EventControllerTest, TwoDispatchersInOneSceneDriveNothing)
{
    AddProbe(dispatcher, "a");
    // Inside Build the first dispatcher does not wake its probe at once, so even a stays silent.
    Scene::Build([this] {
        dispatcher.Add<EventController>();
        Scene::Create("second").Add<EventController>();
    });
    RunFrames(1);
    EXPECT_THAT(TakeExceptions(), ElementsAre("More than 1 EventController on Scene"));
    EXPECT_EQ(Take(), "");
}

TEST_F(EventControllerTest, ALaterScenesDispatcherTakesOverTheFirstContainer)
{
    AddContainerWith("kept");
    const Ref<EventController> first = dispatcher.Add<EventController>(true);
    RunFrames(1);
    Take();

    Scene::Load([this] {
        AddContainerWith("spare");
        Scene::Create("next").Add<EventController>();
    });
    RunFrames(2);
    // The new dispatcher wakes the old container's probe again, while spare is never called.
    EXPECT_EQ(Take(), "kept:awake kept:start ");
    EXPECT_FALSE(first);
    EXPECT_EQ(Scene::FindAll<StaticObjectsContainer>().size(), 1u);
}

} // namespace
} // namespace Vexlo

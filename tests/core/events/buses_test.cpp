/*
 * Checks EventDispatcher, the Observer board and EventYieldWait through one listener. Label's
 * callbacks append their marks to a single trace string, so comparing that string shows which of
 * them ran, how often and in what order. The fixture makes a new label for each test, so a trace
 * starts empty.
 */
#include "core/events/event_dispatcher.h"
#include "core/events/event_yield_wait.h"
#include "core/events/observer.h"
#include "engine/engine_test.h"

namespace Vexlo
{
namespace
{

struct Label : Component
{
    void OnText(const std::string& text) { trace += text; }
    void OnNumber(int number) { trace += std::to_string(number); }
    void OnData(const Observer::Data& data) { trace += fmt::format("[{}]", data.size()); }
    void OnPlain() { trace += "."; }

    Routine IEAwait(EventYieldWait* wait)
    {
        co_await *wait;
        OnPlain();
    }

    std::string trace;
};

class BusTest : public EngineTest
{
protected:
    Label& label = Scene::Create("label").Add<Label>();
};

TEST_F(BusTest, AFeatureListenerGetsThePayloadAsTheTypeItNames)
{
    EventDispatcher::RegisterListener(&label, "text", &Label::OnText);
    EventDispatcher::RegisterListener(&label, "number", &Label::OnNumber);
    EventDispatcher::RaiseEvent("text", "gold");
    EventDispatcher::RaiseEvent("number", 7);
    // Names are matched by case: this one has no listener, so no 8 appears in the trace.
    EventDispatcher::RaiseEvent("Number", 8);
    EXPECT_EQ(label.trace, "gold7");
    // A bool is not converted to the int that OnNumber takes.
    EXPECT_THROW(EventDispatcher::RaiseEvent("number", true), std::logic_error);
}

TEST_F(BusTest, OneListenerLeavesTwoNamesOneByOne)
{
    for (const char* name : {"a", "b"})
        EventDispatcher::RegisterListener(&label, name, &Label::OnPlain);
    for (const char* name : {"a", "b"})
    {
        // The first pass removes "a" and "b" still answers with a dot; the second removes "b" too,
        // and its event reaches nobody.
        EventDispatcher::UnregisterListener(&label, name, &Label::OnPlain);
        EventDispatcher::RaiseEvent("b");
    }
    EXPECT_EQ(label.trace, ".");
}

TEST_F(BusTest, TheBoardCallsEachCallbackOnceAndThoseWithDataFirst)
{
    Observer::AddObserver(&label, "gold", &Label::OnPlain);
    Observer::AddObserver(&label, "gold", &Label::OnPlain);
    Observer::AddObserver(&label, "gold", &Label::OnData);
    Observer::Notify("gold", {1, "two"});
    Observer::Notify("gold");
    // Each notification gives one dot, though OnPlain was added twice. OnData was added last but
    // comes first, and gets an empty list when no data is sent.
    EXPECT_EQ(label.trace, "[2].[0].");
}

TEST_F(BusTest, TheBoardSkipsTheDestroyedAndTakesNewCallbacksDuringANotification)
{
    Label& doomed = Scene::Create("doomed").Add<Label>();
    Observer::AddObserver(&doomed, "gold", [] { FAIL(); });
    Observer::AddObserver(&label, "gold", [this] { Observer::AddObserver(&label, "gold", &Label::OnPlain); });
    doomed.object().Destroy();
    RunFrames(1);

    // The first call only adds OnPlain, and the second runs it. Had it joined the round in which
    // it was added, there would be two dots.
    Observer::Notify("gold");
    Observer::Notify("gold");
    EXPECT_EQ(label.trace, ".");
}

TEST_F(BusTest, AYieldWaitHoldsItsRoutineUntilItIsCleared)
{
    EventYieldWait wait;
    label.StartRoutine(label.IEAwait(&wait));
    RunFrames(3);
    wait.isKeepWaiting = false;
    // Clearing the flag does not resume the routine on the spot; the next frame does.
    EXPECT_EQ(label.trace, "");
    RunFrames(1);
    EXPECT_EQ(label.trace, ".");
}

} // namespace
} // namespace Vexlo

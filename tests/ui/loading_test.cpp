/*
 * Starts the game with a scripted remote config answer and follows the loading bar until it hands
 * over to the level. The fixture sets the answer and its delay through the callback given to
 * Start, and the tests then move time on and look at the screen. Consent can be held back by a
 * gate component, which shows that a full bar alone does not start play. The last two tests run
 * inside a started game and cover the parsing of a remote record and a system dialog laid over the
 * home screen.
 */
#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/services/services_controller.h"
#include "engine/canvas/image.h"
#include "platform/native_dialog.h"
#include "platform/run_state.h"
#include "platform/sdk/remote_config_stand_in.h"
#include "services/remote/firebase_remote_controller.h"
#include "support/fixtures/screens_test.h"
#include "ui/loading/screen_loading.h"

namespace Vexlo
{

namespace
{

using Outcome = Platform::StandInBehaviour::Outcome;

// Keeps the callback instead of calling it, so consent stays open until a test calls accept
// itself. Calling accept before AwaitConsent has run would throw, as the function is still empty.
struct SlowConsent : Component, IConsentGate
{
    void AwaitConsent(std::function<void()> onRecorded) override { accept = std::move(onRecorded); }

    std::function<void()> accept;
};

class LoadingTest : public ScreensTest
{
protected:
    void StartWithFetch(Outcome outcome, double delay)
    {
        Start([=] { Platform::RunState<Platform::RemoteConfigStandIn>().fetch = {outcome, delay}; });
    }

    static ScreenLoading& Loading() { return *Scene::Find<ScreenLoading>(Search::IncludeInactive); }
    static float Timeout() { return static_cast<float>(services().config.remoteConfigTimeout); }
};

TEST_F(LoadingTest, AnAnswerOfEitherKindFinishesTheBarSoon)
{
    for (const Outcome outcome : {Outcome::Succeed, Outcome::Fail})
    {
        // The answer is due at 1.0 s. At 0.9 s the bar still moves at the pace of the full
        // timeout, and by 1.6 s the level is on screen whether the fetch succeeded or failed.
        StartWithFetch(outcome, 1.0);
        Wait(0.9f);
        EXPECT_NEAR(Loading().progressBar->fillAmount(), 0.9f / Timeout(), 0.02f);
        Wait(0.7f);
        EXPECT_FALSE(Sight::IsShown("ScreenLoading"));
        EXPECT_TRUE(Sight::IsShown("ScreenInGame"));
        EXPECT_EQ(game().timeDelayFullAds, services().config.remoteConfigResource.timeDelayFullAds.GetDefault<int>());
        // Ends this run so that the second outcome begins with a loading screen of its own.
        Kill();
    }
}

TEST_F(LoadingTest, TheHandOverRunsOnceEvenIfTheAnswerComesAfterTheTimeOut)
{
    // With no answer at all, only the timeout can end the loading, so the screen is checked 0.2 s
    // before it and 0.2 s after it.
    StartWithFetch(Outcome::StaySilent, 0);
    Wait(Timeout() - 0.2f);
    EXPECT_TRUE(Sight::IsShown("ScreenLoading"));
    Wait(0.4f);
    EXPECT_TRUE(Sight::IsShown("ScreenInGame"));

    // A marker that a second hand-over would overwrite with the configured delay. It must survive
    // the late answer raised next.
    game().timeDelayFullAds = -1.f;
    EventController::RaiseEvent(EventList::Service::REMOTE_CONFIG_LOADED, {nullptr, true});
    Wait(1.f);
    EXPECT_EQ(game().timeDelayFullAds, -1.f);
}

TEST_F(LoadingTest, ABarThatFillsBeforeConsentHandsOverOnceAfterIt)
{
    Ref<SlowConsent> consent;
    Start([&] { consent = Scene::Create("consent").Add<SlowConsent>(); });
    int starts = 0;
    EventDispatcher::RegisterListener(consent.get(), EventList::GamePlay::RESUME_GAME, [&] { ++starts; });
    WaitUntil([] { return Loading().isFull(); }, "a full bar");
    Wait(1.f);
    EXPECT_EQ(starts, 0);

    // The bar has been full for a second with no start. Recording consent must now release exactly
    // one.
    consent->accept();
    Wait(3.f);
    EXPECT_FALSE(Sight::IsShown("ScreenLoading"));
    EXPECT_EQ(starts, 1);
}

TEST_F(LoadingTest, RemoteJsonReplacesAWholeRecordOrNothing)
{
    StartInLevel();
    auto& controller = Controllers::Require<FirebaseRemoteController>();
    RemoteConfigData& key = services().config.remoteConfigResource.raContinue;
    // Nothing is fetched under this name, so the controller falls back on defaultValue, which each
    // case sets.
    key.keyName = "never_fetched";
    ReviveConfig& revive = game().remoteConfigGameData.reviveConfig;

    const std::tuple<const char*, bool, int> cases[] = {
        {"", true, 9}, {"{broken", true, 9}, {"{}", false, 0}, {R"({"timeTimeUpRevive": 15})", false, 15}};
    for (const auto& [text, onBomb, seconds] : cases)
    {
        // Every case starts from the same record, since text that cannot be parsed must leave it
        // as it was. Valid JSON replaces all of it: a text with only the seconds gives 15 and also
        // turns the flag from true to false.
        revive = {true, 9};
        key.defaultValue = text;
        controller.SetupFeature();
        EXPECT_EQ(revive.enablePlayOnBomb, onBomb) << text;
        EXPECT_EQ(revive.timeTimeUpRevive, seconds) << text;
    }
}

TEST_F(LoadingTest, ASystemDialogCoversTheGameUntilItIsAnswered)
{
    StartAtHome();
    int presses = 0;
    Platform::NativeDialogs::Show({"Title", "<b>as written</b>", {{"btnLater", "Close", [&] { ++presses; }}}});
    Frame();
    // The dialog's own button is the only control within reach, so the home screen below cannot be
    // pressed. Tags in the message are shown as plain characters.
    EXPECT_EQ(Sight::Controls().size(), 1u);
    EXPECT_THAT(Sight::Texts("NativeDialog"), testing::ElementsAre("Title", "<b>as written</b>", "Close"));
    Press("btnLater");
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(Sight::FindControl("btnPlay"));
}

} // namespace

} // namespace Vexlo

#include "core/services/interfaces/consent_service.h"
#include "platform/desktop.h"
#include "platform/sdk/mediation_stand_in.h"
#include "platform/settings/settings_store.h"
#include "support/fixtures/services_test.h"
#include "support/harness/bot/autoplay.h"

namespace Vexlo
{
namespace
{

using namespace testing;

class ConsentJourney : public ServicesTest
{
protected:
    // Has to happen before the game is launched, so it sits in the constructor.
    ConsentJourney() { options.presetsConsent = false; }

    static Platform::MediationStandIn& Sdk() { return Platform::RunState<Platform::MediationStandIn>(); }
    static bool IsRecorded() { return Platform::Settings().HasKey(IConsentService::kAcceptConsentKey); }
};

TEST_F(ConsentJourney, NothingStartsBeforeItAndTheGameStartsAMinuteLate)
{
    Launch();
    EXPECT_TRUE(Sight::IsShown("loadingObj"));
    Until("btnAccept");
    std::vector<std::string> opened;
    Platform::Desktop::SetLauncher([&](const auto& command) {
        opened.push_back(command.back());
        return true;
    });
    Press("btnConsentURL");
    EXPECT_THAT(opened, IsEmpty()) << "no address is set";
    // A full minute on the panel must not time out into the game or start any service in the
    // background.
    Wait(60.f);
    EXPECT_THAT(busEvents, IsEmpty());
    EXPECT_THAT(Sight::Screens(), IsEmpty());
    EXPECT_THAT(Sent("mediation", "load"), IsEmpty());
    for (const char* journal : {"analytics.jsonl", "attribution.jsonl", "social.jsonl"})
        EXPECT_FALSE(exists(options.dataFolder / journal)) << journal;

    Tap("btnAccept");
    // Once accepted, the game may take two seconds at most: nothing of the minute spent waiting is
    // added.
    Until("ScreenInGame", 2.f);
    Until("BannerAd");
    EXPECT_EQ(CountOf(EventList::Service::CLOSE_LOADING_SCREEN), 1);
    EXPECT_TRUE(Autoplay(*this));
}

TEST_F(ConsentJourney, IsAskedUntilAcceptedAndNeverAgain)
{
    Launch();
    std::string opened;
    // The launcher reports success only if it was given an address, which is the last word of the
    // command.
    Platform::Desktop::SetLauncher([&](const auto& command) { return !(opened = command.back()).empty(); });
    services().config.privacyPolicy = "https://example.com/privacy";
    Press("btnConsentURL");
    EXPECT_EQ(opened, "https://example.com/privacy");
    // Leaving and coming back, and then a restart, do not count as an answer: the button must
    // still be there to press.
    Pause();
    Resume();

    Restart();
    Press("btnAccept");
    // Killed straight after the press, so the answer must be stored by then and not when the game
    // closes.
    Kill();
    Start();
    EXPECT_FALSE(Sight::IsShown("canvasConsent"));
    Until("ScreenInGame");
}

TEST_F(ConsentJourney, TheRegionDecidesWhetherThePanelAsks)
{
    // Without an answer from the SDK the region is unknown, and the loading screen stays instead
    // of guessing.
    Start([] { Sdk().initialize.outcome = Outcome::StaySilent; });
    Wait(30.f);
    EXPECT_TRUE(Sight::IsShown("loadingObj"));

    Start([] { Sdk().regionState = Platform::ConsentDialogState::Undetermined; });
    Until("btnAccept");
    // Also makes the last check below mean something: the key it finds can only come from the
    // third run.
    EXPECT_FALSE(IsRecorded());

    // Where consent is not required, the game records it by itself and shows no panel.
    Start([] { Sdk().regionState = Platform::ConsentDialogState::DoesNotApply; });
    Until("ScreenInGame");
    EXPECT_TRUE(IsRecorded());
}

TEST_F(ConsentJourney, WithoutAKeyThePanelAsksAndThereAreNoAds)
{
    // The key is only spaces, which has to count as missing. The file must be in place before the
    // launch reads it.
    Ship("config/services.json", R"({"ApplovinConfig": {"android": {"appID": "  "}}, "remoteConfigTimeout": 5})");
    Launch();
    EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(1));
    StartLevel(*this, 1);
    Wait(5.f);
    // The player gets through the panel and into a level all the same, but the ads never report
    // that they are ready.
    EXPECT_TRUE(IsRecorded());
    EXPECT_EQ(CountOf(EventList::Service::INIT_AD_DONE), 0);
}

// The panel does not depend on the SDK here: the journal shows that it was never initialized.
TEST_F(ConsentJourney, TheEditorAsksWithoutTheSdk)
{
    options.profile = Platform::Profile::Editor;
    Start();
    Tap("btnAccept");
    Until("ScreenInGame");
    EXPECT_THAT(Sent("mediation", "initialize"), IsEmpty());
}

} // namespace
} // namespace Vexlo

#include "core/events/event_list.h"
#include "platform/files.h"
#include "platform/native_dialog.h"
#include "platform/sdk/advertising_id_stand_in.h"
#include "platform/sdk/analytics_stand_in.h"
#include "platform/sdk/consent_stand_in.h"
#include "platform/sdk/social_stand_in.h"
#include "platform/settings/settings_store.h"
#include "support/fixtures/services_test.h"

namespace Vexlo
{
namespace
{

using namespace Platform;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;
namespace Service = EventList::Service;

class ServicesStartUp : public ServicesTest
{
protected:
    static ConsentStandIn& consent() { return RunState<ConsentStandIn>(); }

    // Takes the answer from the social SDK and expects the IDFA flag, the event count and the ad
    // service to agree, so a half-finished start fails here whatever the caller expected. It does
    // not suit a run whose social SDK fails: there FACEBOOK_LOADED is raised once while IsHaveIDFA
    // is false, and the signs contradict each other.
    bool HaveSdksStarted() const
    {
        const bool hasSocial = SocialSdk::Get().isInitialized();
        EXPECT_EQ(services().IsHaveIDFA(), hasSocial);
        // Expecting exactly 1 after a second Launch in the same test relies on the record of bus
        // events beginning anew with that Launch.
        EXPECT_EQ(CountOf(Service::FACEBOOK_LOADED), hasSocial ? 1 : 0);
        EXPECT_EQ(services().Ads().GetInfo(AdsEnum::REWARD) != "AdsMock", hasSocial);
        return hasSocial;
    }

    // The index in the record of bus events. The count is checked first because a missing event
    // would give the size of the record, which is later than everything else and could let an
    // order check pass.
    long PlaceOf(std::string_view gameEvent) const
    {
        EXPECT_EQ(CountOf(gameEvent), 1) << gameEvent;
        return std::ranges::find(busEvents, gameEvent) - busEvents.begin();
    }
};

TEST_F(ServicesStartUp, AFirstRunSetsTheSwitchesThenFetchesThenStartsTheSdks)
{
    // The callback runs when the services and their data record exist but the ad service does not,
    // so asking for it has to throw.
    Launch([] {
        EXPECT_FALSE(services().DataSecure().HasKey("anything"));
        EXPECT_EQ(Pool::Find<ServiceData>(), &services().serviceData());
        EXPECT_THROW(services().Ads(), std::logic_error);
    });
    Wait(0.1f);

    EXPECT_LT(PlaceOf(EventList::GamePlay::APPLY_AB_TEST), PlaceOf(Service::FIREBASE_LOADED));
    EXPECT_LT(PlaceOf(Service::FIREBASE_LOADED), PlaceOf(Service::REMOTE_CONFIG_LOADED));
    EXPECT_TRUE(lastParams.find(Service::REMOTE_CONFIG_LOADED)->second.p0.As<bool>());
    EXPECT_TRUE(HaveSdksStarted());
    EXPECT_THAT(Sent("attribution", "start"), SizeIs(1));
    EXPECT_THAT(Sent("analytics", "event", "remote_load_success"), SizeIs(1));

    // One more awake after the launch must not announce the SDKs again: FIREBASE_LOADED is counted
    // below and has to stay at 1.
    services().BehaviourAwake();
    Wait(61);
    EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty()) << "a good start leaves the player's terminal empty";
    EXPECT_EQ(CountOf(Service::INIT_IAP_DONE), 1);
    EXPECT_LT(PlaceOf(Service::FACEBOOK_LOADED), PlaceOf(Service::INIT_AD_DONE));
    EXPECT_TRUE(services().IsRewardLoaded() && services().IsCanShowFullAds());
    EXPECT_EQ(CountOf(Service::FIREBASE_LOADED), 1);
    EXPECT_EQ(CountOf(Service::UPDATE_TIME_SERVER), 2);
    // About 61.1 seconds have been waited in total, and the tolerance lets 59, 60 or 61 ticks
    // pass.
    EXPECT_NEAR(CountOf(Service::COUNT_ONE_SEC), 60, 1);
}

TEST_F(ServicesStartUp, AnSdkThatIsReadyBeforeTheStartIsAnnouncedAtTheStart)
{
    // Awake and one update before the start give the analytics SDK time to become ready while
    // nothing may be announced yet. The event then precedes APPLY_AB_TEST, the reverse of the
    // order on an ordinary first run.
    Launch([this] {
        services().BehaviourAwake();
        services().BehaviourUpdate(0.f);
        EXPECT_EQ(CountOf(Service::FIREBASE_LOADED), 0);
    });
    EXPECT_LT(PlaceOf(Service::FIREBASE_LOADED), PlaceOf(EventList::GamePlay::APPLY_AB_TEST));
}

TEST_F(ServicesStartUp, AnInstallKeepsItsIdsAndItsHistory)
{
    Launch();
    Wait(0.1f);
    const std::string advertisingId = services().UserIDFA();
    EXPECT_TRUE(services().IsNewInstall());
    EXPECT_TRUE(services().serviceData().firebasePseudoId);
    // An older version in the record makes the next launch look like an update of the game.
    services().serviceData().firstVersion = services().serviceData().currentVersion = "0.9";
    // Pause comes before Kill so that the changed record is stored by the time the run ends.
    Pause();
    Kill();

    // The launches fall on January 6 and 7. The first finds version 0.9, takes over the current
    // version and sets updateTime to the 6th; the second finds no new version, so updateTime must
    // still be the 6th. The install date, the first version and the id stay as they were on the
    // 5th.
    for (int day = 0; day < 2; ++day)
    {
        MoveClock(24 * 60);
        Launch();
        Wait(0.1f);
        const ServiceData& data = services().serviceData();
        EXPECT_FALSE(services().IsNewInstall());
        EXPECT_EQ(services().UserIDFA(), advertisingId);
        EXPECT_EQ(data.firstVersion, "0.9");
        EXPECT_EQ(data.currentVersion, Application::version());
        EXPECT_EQ(data.installTime, "2026-01-05");
        EXPECT_EQ(data.updateTime, "2026-01-06");
    }
}

TEST_F(ServicesStartUp, AStoredRecordMayLackItsMapsAndTakesTheShippedMilestones)
{
    Launch();
    // Null and absent maps must not make the whole record unreadable: isNoAds still has to come
    // through. The stored milestone list is readable but gives way to the shipped one, so the
    // entry "old" with value 9 is replaced by one with 0.04.
    services().DataSecure().SetString("ServiceData", R"({"isNoAds": true, "firstVersion": null,
        "dictMilestoneInter": null, "dictMilestoneCentRev": {"0.01": 0.034},
        "ListRevMilestones": [{"step": 9, "value": 9, "eventName": "old"}]})");
    services().DataSecure().Save();
    Kill();

    Launch();
    const ServiceData& data = services().serviceData();
    EXPECT_TRUE(data.isNoAds);
    EXPECT_EQ(data.ListRevMilestones.at(0).eventName, "rev_all_ad_1_cent");
    EXPECT_FLOAT_EQ(data.ListRevMilestones.at(0).value, 0.04f);
}

TEST_F(ServicesStartUp, WhereConsentIsRequiredOnlyAnalyticsStartsBeforeIt)
{
    Launch([] { consent().regionStatus = ConsentStatus::Required; });
    // Pushed while consent is still open. Analytics gets it at once; for the social SDK it is held
    // back and delivered exactly once after the button is pressed.
    services().PushEvent("before_consent");
    Wait(5);
    EXPECT_FALSE(HaveSdksStarted());
    EXPECT_THAT(Sent("attribution", "start"), IsEmpty());
    EXPECT_THAT(Sent("social", "event"), IsEmpty());
    EXPECT_THAT(Sent("analytics", "event", "before_consent"), SizeIs(1));

    Press("btnConsent");
    Wait(0.1f);
    EXPECT_TRUE(HaveSdksStarted());
    EXPECT_THAT(Sent("social", "event", "before_consent"), SizeIs(1));

    // The consent given in the previous run is remembered, so the SDKs start although the check
    // never answers. Without that consent the same silence starts nothing, as the "no answer" case
    // of the next test shows.
    Launch([] { consent().update.outcome = Outcome::StaySilent; });
    Wait(0.1f);
    EXPECT_TRUE(HaveSdksStarted());
}

TEST_F(ServicesStartUp, EveryOtherOutcomeOfTheConsentCheck)
{
    const auto requiredAndFailing = [](StandInBehaviour ConsentStandIn::* step) {
        return [step] {
            consent().regionStatus = ConsentStatus::Required;
            (consent().*step).outcome = Outcome::Fail;
        };
    };
    // A failure in one of the three steps lets the SDKs start even where consent is required,
    // while silence keeps them waiting. The last row alone leaves a form on the screen, hence the
    // default of showsForm.
    const struct
    {
        const char* name;
        Callback setUp;
        bool startsSdks;
        bool showsForm = false;
    } cases[] = {
        {"update fails", requiredAndFailing(&ConsentStandIn::update), true},
        {"loading fails", requiredAndFailing(&ConsentStandIn::loadForm), true},
        {"showing fails", requiredAndFailing(&ConsentStandIn::showForm), true},
        {"a form that is not needed", [] { consent().hasFormEverywhere = true; }, true},
        {"no answer", [] { consent().update.outcome = Outcome::StaySilent; }, false},
        {"a tester's device", [] { Settings().SetString("CMP_DEVICE_HASHED_ID", "abc"); }, false, true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        Launch(test.setUp);
        Wait(0.2f);
        EXPECT_EQ(HaveSdksStarted(), test.startsSdks);
        EXPECT_EQ(NativeDialogs::current() != nullptr, test.showsForm);
    }
}

TEST_F(ServicesStartUp, SdksThatFailCostOnlyTheirOwnService)
{
    Launch([] {
        RunState<AnalyticsStandIn>().start.outcome = Outcome::Fail;
        RunState<SocialStandIn>().start.outcome = Outcome::Fail;
        RunState<AdvertisingIdStandIn>().read.outcome = Outcome::Fail;
    });
    Wait(1);
    // Sent after the failures have settled, so neither SDK may receive it, not even later from a
    // queue.
    services().PushEvent("lost");

    EXPECT_EQ(CountOf(Service::FIREBASE_LOADED), 0);
    EXPECT_EQ(CountOf(Service::REMOTE_CONFIG_LOADED), 0);
    // This event marks the end of the attempt, not its success: it is raised although the social
    // SDK failed. The two analytics events above stay away after a failure.
    EXPECT_EQ(CountOf(Service::FACEBOOK_LOADED), 1);
    EXPECT_THAT(Sent("analytics", "event"), IsEmpty());
    EXPECT_THAT(Sent("social", "event"), IsEmpty());
    EXPECT_THAT(Sent("attribution", "start"), SizeIs(1));
    EXPECT_FALSE(services().IsHaveIDFA());
    EXPECT_THAT(TakeLog(Log::Level::Warning), Contains("The advertising id is not available"));
}

TEST_F(ServicesStartUp, TheEditorKeepsItsMocks)
{
    options.profile = Profile::Editor;
    // Consent is already stored before the launch, so the editor profile is what keeps the SDKs
    // from starting, not an open question to the player.
    WritePrivateFile(options.dataFolder / "prefs.json", R"({"IS_ACCEPT_CONSENT": 1})");
    Launch();
    Wait(1);
    EXPECT_FALSE(HaveSdksStarted());

    bool wasGranted = false;
    // The mock grants the reward during the call itself: the flag is checked with no Wait in
    // between.
    services().ShowRewardAds([&] { wasGranted = true; }, {}, false);
    EXPECT_TRUE(wasGranted);
}

} // namespace
} // namespace Vexlo

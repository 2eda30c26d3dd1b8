/*
 * Runs the hub's life from first use to quit. The basic services are built on demand, and waking
 * adds the SDK services, the time server and the one-second tick. SDKs report readiness through
 * `RaiseInitEvent`, which queues the events until `BehaviourStart` replays them; `OnEventRaise`
 * then does the hub's own follow-up work. Pausing and quitting both end in `SaveData`.
 */
#include "core/services/services_controller.h"

#include "core/config/game.h"
#include "core/lifecycle/event_controller.h"
#include "core/registry/accessors.h"
#include "core/save/data_controller.h"
#include "core/services/basic_services.h"
#include "core/services/modules/save_log.h"
#include "core/services/sdk_services.h"
#include "core/text/parse.h"
#include "platform/clock.h"
#include "platform/main_thread.h"
#include "services/purchase/in_app_purchase_module.h"

namespace Vexlo
{
namespace
{

namespace Service = EventList::Service;

constexpr float kTimeServerIntervalSeconds = 60.f;

} // namespace

ServicesController::ServicesController() = default;
ServicesController::~ServicesController() = default;

void ServicesController::Init()
{
    // Makes repeated calls harmless: the basic services are built once and keep their state.
    if (!m_Basic)
        InitBindingInjection();
}

void ServicesController::InitBindingInjection()
{
    // Comes first, since the lines below reach into `m_Basic`.
    m_Basic = std::make_unique<BasicServices>(*this);
    m_Basic->serviceData->Init(config.adjustEventConfig.get(), Sink());
    InitMilestoneAd();
    Pool::Set(m_Basic->serviceData);
    Pool::Set(m_Basic->analyticSaveData);
}

void ServicesController::InitServices()
{
    if (m_Sdks)
        return;
    // Read before it is cleared: a missing key gives true on the first run, and the stored false
    // marks later runs. In the other order no run would count as a new install.
    m_IsNewInstall = DataNormal().GetBool(SERVICE_FIRST_TIME, true);
    DataNormal().SetBool(SERVICE_FIRST_TIME, false);

    m_Sdks = std::make_unique<SdkServices>(basic(), config);
    // The answer may come before or after the hub starts, and `RaiseInitEvent` handles both cases.
    m_Sdks->setUpFirebase.Init([this](bool isReady) {
        if (isReady)
            RaiseInitEvent(Service::FIREBASE_LOADED);
    });
    SetPushCustomEventFirebase();
    serviceData().RecordVersion(Trim(Platform::Application::version()), Platform::Clock::Now());
    InitPurchases();

    // Returns without waiting for the player, so the analytics and A/B set-up below does not
    // depend on consent having been settled.
    RequestCMP();
    InitAnalyticAndSetupAbTest();
}

void ServicesController::InitPurchases()
{
    const auto report = [this](std::string_view eventName) {
        // The returned callback keeps only a view of `eventName`, so the name must outlive the
        // purchase module; the string literals below do.
        return [this, eventName](const std::string& package) { PushEvent(eventName, 1.f, {{"package", package}}); };
    };
    const InAppPurchaseModule::Reports reports{.opened = report("iap_debug_open"),
                                               .paid = report("iap_debug_success_1"),
                                               .confirmed = report("iap_debug_success_2"),
                                               .failed = report("iap_debug_fail")};
    const auto saveAsOne = [](const Callback& change) { return dataController().SaveAsOne(change); };
    m_Sdks->iap = std::make_unique<InAppPurchaseModule>(*config.IapConfig, DataSecure(), saveAsOne, reports);
}

void ServicesController::BehaviourAwake()
{
    if (m_IsInitAwake)
        return;
    m_SaveLog = std::make_unique<SaveLog>();
    InitServices();

    // A stored address takes precedence over the built-in one. The address and the check type are
    // both set before the automatic requests begin.
    TimeServer().SetServerURL(DataSecure().GetString(SERVER_URL_KEY, TimeServerModule::REQUEST_URL()));
    TimeServer().SetCheckType(serviceData().timeCheckType);
    TimeServer().RequestTimeAuto(kTimeServerIntervalSeconds, [this](bool success) { OnTimeServerTick(success); });
    StartRoutine(IE_CountOneSec());
    RequestReviewInfo();
    m_IsInitAwake = true;
}

void ServicesController::BehaviourStart()
{
    // Cleared before the replay, or `RaiseInitEvent` would put each event back in the queue. For
    // example, a `FIREBASE_LOADED` that came during waking is raised now, when listeners have had
    // their chance to start.
    m_IsInitializing = false;
    for (const std::string& gameEvent : std::exchange(m_InitEvents, {}))
        RaiseInitEvent(gameEvent);
    // Connected after the flag is cleared, so this event is raised directly and not queued.
    IAP().ConnectInit([this] { RaiseInitEvent(Service::INIT_IAP_DONE); });
}

void ServicesController::BehaviourUpdate(float)
{
    Platform::MainThread::Pump();
}

void ServicesController::BehaviourPauseApp(bool isPause)
{
    // Saves on the way into the background, as a mobile system may end a paused app without a quit
    // call. Resuming needs no save.
    if (isPause)
        SaveData();
}

void ServicesController::BehaviourQuitApp()
{
    SaveData();
}

void ServicesController::OnEventRaise(std::string_view gameEvent, const EventParam&)
{
    // Facebook and Firebase may become ready in either order, and each pushes the cached events
    // when it does.
    if (gameEvent == Service::FACEBOOK_LOADED)
        PushCachedEvents();
    else if (gameEvent == Service::FIREBASE_LOADED)
        OnFirebaseLoaded();
    else if (gameEvent == Service::INIT_AD_DONE)
        OnAdsReady();
    else if (gameEvent == Service::ON_ADD_ANALYTIC_SAVE_DATA)
        SaveData();
}

bool ServicesController::SaveData()
{
    // The save at quit would bring the purchases and the counts back into a store that the testers have wiped.
    if (game().isDebugReset)
        return false;
    // Both records must be in the store before the flush below, or the disk would get their
    // previous state.
    DataSecure().SetObject(SERVICE_DATA_KEY, serviceData());
    DataSecure().SetObject(AnalyticSaveData::kStoreKey, *basic().analyticSaveData);
    // Stops at the first failure: if the plain store can't be saved, the enciphered one is not
    // flushed, false is returned and `onSaved` stays silent.
    if (!DataNormal().Save() || !DataSecure().Save())
        return false;
    // What listens is told of a save that has happened, and cannot undo it.
    Log::Guarded([this] { onSaved(); });
    return true;
}

void ServicesController::RaiseInitEvent(std::string_view gameEvent)
{
    // The queue holds strings, not views, so a queued name does not depend on the caller's text.
    if (m_IsInitializing)
        m_InitEvents.emplace_back(gameEvent);
    else
        EventController::RaiseEvent(gameEvent, {this});
}

void ServicesController::RequestTimeServer()
{
    TimeServer().RequestTimeNow([this](bool success) { OnTimeServerTick(success); });
}

void ServicesController::OnTimeServerTick(bool success)
{
    // A failed request changes nothing and raises no event; the automatic requests go on.
    if (!success)
        return;
    // Updated before the event, so that listeners find the retention data already current.
    basic().retention.UpdateTimeNow();
    EventController::RaiseEvent(Service::UPDATE_TIME_SERVER);
}

void ServicesController::OnFirebaseLoaded()
{
    PushCachedEvents();
    DataRemote().Load([this](bool success) { OnRemoteConfigLoaded(success); });
    FirebaseAnalyticModule::RequestPseudoId(Listener<const std::string&>(this, [this](const std::string& id) {
        serviceData().firebasePseudoId = id;
        Log::Warning("Firebase Pseudo Id:{}", id);
    }));
}

void ServicesController::OnRemoteConfigLoaded(bool success)
{
    // Raised for failure too, with `success` in the parameters, so listeners that wait for the
    // load are not left hanging.
    EventController::RaiseEvent(Service::REMOTE_CONFIG_LOADED, {this, success});
    // `InitServices` has already called this once; it is repeated now that the remote load has
    // ended.
    SetPushCustomEventFirebase();
    if (!success)
    {
        Log::Warning("Firebase Remote Load Failed");
        return PushEvent("remote_load_failed");
    }
    const float seconds = sdks().dataRemote.FetchTime();
    Log::Warning("Firebase Remote Load Success:{}", seconds);
    PushEvent("remote_load_success", 1.f, {{"time", seconds}});
}

Routine ServicesController::IE_CountOneSec()
{
    while (true)
    {
        // Waits before raising, so the first tick comes about a second after waking. The loop has
        // no exit of its own.
        co_await RealSeconds(1.f);
        EventController::RaiseEvent(Service::COUNT_ONE_SEC, {this});
    }
}

} // namespace Vexlo

#pragma once

#include "core/lifecycle/controller.h"
#include "core/services/interfaces/ads_service.h"
#include "core/services/interfaces/analytic_service.h"
#include "core/services/rev_milestone.h"
#include "core/services/services_config.h"
#include "platform/sdk/sdk_result.h"

namespace Engine
{
class CanvasScaler;
}

namespace Vexlo
{

class IAnalyticABTestService;
class IDataService;
class IInAppPurchaseService;
class IJsonService;
class ILeaderBoardService;
class ILoginService;
class IScoreService;
class ITimeServer;
class ITimeService;
class IUserLocation;
struct BasicServices;
struct SdkServices;
struct ServiceData;
class SaveLog;

namespace TrackingEvent
{
class AnalyticEvent;
}

// The services hub: it builds, owns and fronts every service. Each of its roles has a source file of its own.
class ServicesController : public Controller,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp
{
public:
    // Keys of the enciphered store.
    static constexpr std::string_view SERVICE_DATA_KEY = "ServiceData";
    static constexpr std::string_view SERVER_URL_KEY = "ServerUrl";
    // Keys of the plain store.
    static constexpr std::string_view SERVICE_FIRST_TIME = "ServiceFirstTime";
    static constexpr std::string_view USER_IDFA = "UserIDFA";
    static constexpr std::string_view LAST_TOTAL_REV = "ServicesController.LAST_TOTAL_REV";

    ServicesController();
    ~ServicesController() override;

    ServicesConfig config = ServicesConfig::Load();

    // ---- Start-up (services_controller.cpp) and the services themselves (services_accessors.cpp) ----

    // The basic modules are built at the first request for any service, so these work at any time.
    void Init();
    IJsonService& Json();
    ITimeService& Time();
    IDataService& DataNormal();
    IDataService& DataSecure();
    IUserLocation& Location();
    ITimeServer& TimeServer();
    ServiceData& serviceData();

    // The rest is built when the hub wakes; until then these accessors throw.
    void InitServices();
    IDataService& DataRemote();
    IAdsService& Ads();
    IInAppPurchaseService& IAP();
    ILeaderBoardService& LeaderBoard();
    IScoreService& Score();
    IAnalyticABTestService& ABTest();
    ILoginService& Login();

    bool IsNewInstall() const { return m_IsNewInstall; }
    // Writes the hub's records and flushes both stores. Tells whether everything is on disk.
    bool SaveData();
    // After each save that reached the disk.
    Signal<> onSaved;
    void RequestTimeServer();

    // ---- Advertising (services_ads.cpp). Any callback may be empty. ----

    // Takes the place of the mock with which the hub begins.
    void SetAds(std::unique_ptr<IAdsService> ads);

    void SetActiveBanner(AdsEnum bannerType, bool isActive);
    void SetActiveBottomBanner(bool isActive) { SetActiveBanner(AdsEnum::BANNER_BOTTOM, isActive); }
    void ActiveNoAds(bool isActive);
    bool IsConfigNoAds() const;
    // The height in canvas units of a backdrop that covers the banner.
    float GetBannerHeight(const Engine::CanvasScaler& scaler);

    // `close` always runs, and last: after `canShow` when an ad was shown, after `cantShow` when that failed.
    void ShowFullAds(Callback close, Callback canShow, Callback cantShow, std::string_view position);
    void ShowFullAds(std::string_view position, Callback close);
    // Only when the last interstitial is `timeCondition` seconds ago. These tell whether a show was started.
    bool ShowFullAdsWithTime(float timeCondition, Callback close, Callback canShow, std::string_view position);
    void ShowFullAdsWithTime(float timeCondition, std::string_view position, Callback close);
    bool ShowFullAdsWithTimeAndCondition(bool condition, float timeCondition, Callback close, Callback canShow,
                                         std::string_view position);
    bool IsCanShowFullAds();
    bool IsCanShowFullAdsWithTime(float timeCondition);
    void ResetTimeShowFullAds();

    // `close` grants the reward, and `skip` runs when the ad fails. Neither runs when no ad is ready, or when the
    // player closes it early. With `isResetInterCD` an earned reward also puts off the next interstitial.
    void ShowRewardAds(Callback close, Callback skip, bool isResetInterCD);
    bool IsRewardLoaded();
    // 10 up to 99, 100 up to 999, and so on.
    static int GetMilestone(int number);

    // ---- Analytics (services_analytics.cpp) ----

    void PushEvent(const TrackingEvent::AnalyticEvent& event);
    void PushEvent(std::string_view eventName, float value = 1.f, const AnalyticParams& param = {});
    void PushEvent(std::string_view eventName, std::string_view position, float value, AnalyticParams param = {});
    void SetUserProperty(const std::string& name, const std::string& property);
    void PushCachedEvents();
    int GetEventCount(std::string_view eventName);
    float GetRevAllAd();
    void SetRevAllAd(float value);
    // These do nothing: the milestones come from the event table, and no back-end takes such a report.
    void AddListMilestoneAd(RevAdType, const std::vector<int>&) {}
    void PushEventIapKochava(std::string_view /*packName*/, float /*price*/) {}

    // Assigns the test's group, if it is due, and reports it.
    void SetUpAbTest(const ABTestConfig* test) { SetUpAbTest(test, m_IsNewInstall); }
    void SetUpAbTest(const ABTestConfig* test, bool isNewInstall);
    void SendATTAnalytic(const std::string& eventName);

    // Hears every event after the back-ends and after the milestones that it reaches, with the common parameters added.
    Signal<const std::string& /*eventName*/, float /*value*/, const AnalyticParams&> onPushEvent;

    // ---- Consent and the SDKs that wait for it (services_consent.cpp) ----

    void RequestUserIdfa();
    const std::string& UserIDFA() const { return m_UserIDFA; }
    bool IsHaveIDFA() const { return !m_UserIDFA.empty(); }

    // ---- Support and review (services_support.cpp) ----

    void SaveLogToFile();
    // Attaches the support file as it is; `SendEmail` writes it first.
    void SendMail(std::string_view contentFeedback);
    void SendEmail();
    void FeedbackDiscord(const std::string& email, const std::string& contentFeedback);
    void RateUs();
    bool HasPrivacyPolicy() const;
    void OpenPrivacyPolicyURL() const;
    void OpenAppSetingIos() {}
    static void DoActionIfNotNull(const void* target, const Callback& action);
    static std::string MyEscapeURL(std::string_view url);
    // "12.4.1" gives 12004. Throws unless the text starts with two such numbers.
    static int GetIntDeviceVerion(std::string_view version);

    // ---- The lifecycle ----

    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

private:
    BasicServices& basic();
    SdkServices& sdks();
    void InitBindingInjection();
    void InitPurchases();
    void RaiseInitEvent(std::string_view gameEvent);
    void OnTimeServerTick(bool success);
    void OnFirebaseLoaded();
    void OnRemoteConfigLoaded(bool success);
    Routine IE_CountOneSec();

    void OnAdsReady();
    Routine IE_LoadAd();
    bool AreFullAdsOff();
    bool HasFullAdsIntervalPassed(float timeCondition) const;
    void OnFullAdShown(const std::string& position);
    void OnRewardAdEarned(bool isResetInterCD);

    EventSink Sink();
    void InitMilestoneAd();
    void InitAnalyticAndSetupAbTest();
    void ReportAbGroup(const std::string& testKey, const std::string& groupName);
    void SetPushCustomEventFirebase();
    void AddCommonParams(const std::string& eventName, std::string_view position, AnalyticParams& param);
    void OnAdCounted(RevAdType adType, int countOfType);
    void PushEventMilestoneAd(RevAdType adType, int count);
    void PushFBLogPurchase();
    float GetValueToSum();

    void RequestCMP();
    void OnConsentInfoUpdated(const Platform::SdkError& error);
    void LoadForm();
    void OnConsentFormLoaded(const Platform::SdkError& error);
    // Tells whether there was an error, which ends the wait for consent.
    bool GiveUpConsentOn(const Platform::SdkError& error);
    Routine IE_WaitConsent();
    void RequestATT() { InitSDKAfterATT(true); }
    void InitSDKAfterATT(bool isHaveIDFA);
    // Advertising starts as if consent were given and tracking allowed, whatever these say.
    void InitAdsAfterGDPR(bool isAcceptConsent, bool isAlowAppTracking);

    void RequestReviewInfo();

    static constexpr std::string_view kShowFullAdEvent = "show_full_ad";
    static constexpr std::string_view kShowRewardAdEvent = "show_reward_ad";

    std::unique_ptr<SaveLog> m_SaveLog;
    std::unique_ptr<BasicServices> m_Basic;
    std::unique_ptr<SdkServices> m_Sdks;
    bool m_IsInitAwake = false;
    bool m_IsNewInstall = true;
    // Until the hub starts, readiness events wait here: their listeners may not have started yet.
    bool m_IsInitializing = true;
    std::vector<std::string> m_InitEvents;

    AdsEnum m_BannerPos = AdsEnum::BANNER_BOTTOM;
    std::optional<double> m_LastFullAdsTime; // Real time; nothing before this run's first interstitial.
    std::map<RevAdType, std::vector<int>> m_DictListMilestoneAd;
    bool m_IsCMPDontShow = false;
    std::string m_UserIDFA;
    bool m_HasReviewInfo = false;
};

} // namespace Vexlo

#pragma once

#include "core/services/interfaces/daily_mission_service.h"
#include "services/ab_test/ab_test_config.h"
#include "services/ads/ads_config.h"
#include "services/remote/remote_config_resource.h"

#include <memory>
#include <optional>

namespace Vexlo
{

struct AdjustAnalyticEventConfig;
struct IapConfig;

struct VersionConfig
{
    std::string version = "1.0.0";
    std::string abTest = "AB_20220414"; // The key of the test that is active on that platform.

    RECORD(VersionConfig, version, abTest)
};

struct PlatformConfig
{
    std::string androidID;
    std::string iosID;

    RECORD(PlatformConfig, androidID, iosID)
};

// Every setting of the services, from config/services.json and the files that `Load` names.
struct ServicesConfig
{
    // Throws an error that names the file and the field.
    static ServicesConfig Load();

    // Of `platform`, or of the named one: "ios" in any letter case, and Android for anything else.
    const VersionConfig& GetPlatformVersion() const { return GetPlatformVersion(platform); }
    const VersionConfig& GetPlatformVersion(std::string_view platformName) const;
    // Under `isVersionByPlatform`, leaves active just the test that the platform's version names.
    void SetActiveAbByVersion();
    // Under `isVersionByPlatform`, just the tests that run on `platform`.
    std::vector<ABTestConfig> GetListAbTestConfig() const;
    std::vector<RemoteConfigData> GetRemoteConfigs(bool isClear);
    // `EcpmAds`, the best paying first.
    const std::vector<EcpmAdConfig>& GetEcpmAdsWaterfall();

    // A/B tests.
    bool isVersionByPlatform = false;
    std::string platform = "android";
    VersionConfig versionAndroid;
    VersionConfig versionIOS;
    std::vector<ABTestConfig> abTestConfigs; // Oldest first: their rules run in this order.

    // Advertising.
    bool IsNoAds = false; // No interstitials, and rewards are granted without an ad.
    bool IsEditorAdsLoaded = false;
    AdsConfig ApplovinConfig;
    Vexlo::AmazonConfig AmazonConfig;
    std::vector<EcpmAdConfig> EcpmAds;

    // Analytics.
    PlatformConfig adjustConfig;                                  // The attribution tokens.
    std::shared_ptr<AdjustAnalyticEventConfig> adjustEventConfig; // May be null.
    std::optional<RemoteConfigData> remoteCustomEventFirebase;    // "False" silences the analytics back-end.
    std::string firebaseSDKVersion;

    // Remote configuration.
    bool isTestRemoteConfig = false;
    RemoteConfigResource remoteConfigResource;
    std::uint64_t remoteConfigTimeout = 0; // Seconds; also the longest that the loading screen stays.
    std::string firebaseRemoteSDKVersion;

    // Purchases.
    std::shared_ptr<Vexlo::IapConfig> IapConfig;

    // Support.
    std::string emailSupport;
    std::string privacyPolicy;
    std::string discordWebhook;

    // Kept for the maker's tools; the game reads none of these.
    std::string projectChecklistUrl;
    int bundleVersion = 0;
    bool IsTestNoAnalytic = false;
    std::vector<DailyMissionConfig> dailyMissionConfigs;
    AdsConfig AppodealConfig;
    AdsConfig IronSourceConfig;
    OguryAdsConfig OguryConfig;
    bool IapTestFree = false;
    std::string DtaAppId;
    std::string SecretKey;
    bool IsLoginOldNick = false;
    PlatformConfig kochavaConfig;
    std::string GDPR_KEY = "Gdpr";

    RECORD(ServicesConfig, isVersionByPlatform, platform, versionAndroid, versionIOS, IsNoAds, IsEditorAdsLoaded,
           ApplovinConfig, AmazonConfig, EcpmAds, remoteCustomEventFirebase, firebaseSDKVersion, isTestRemoteConfig,
           remoteConfigTimeout, firebaseRemoteSDKVersion, emailSupport, privacyPolicy, discordWebhook,
           projectChecklistUrl, bundleVersion, IsTestNoAnalytic, dailyMissionConfigs, AppodealConfig, IronSourceConfig,
           OguryConfig, IapTestFree, DtaAppId, SecretKey, IsLoginOldNick, kochavaConfig, GDPR_KEY)

private:
    std::vector<EcpmAdConfig> m_EcpmAdsWaterfall;
};

} // namespace Vexlo

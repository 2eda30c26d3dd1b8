#pragma once

#include "core/modules/cheat_code.h"
#include "core/prelude.h"
#include "core/services/interfaces/analytic_service.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/pre_bid_sdk.h"
#include "services/ads/ads_config.h"
#include "services/ads/ads_state_data.h"

namespace Vexlo
{

// Advertising on a device: the mediation SDK, with a partner that bids before some of the loads.
class ApplovinModule final : public IAdsService, public Trackable
{
public:
    // In the settings store; anything but 0 makes the SDK verbose.
    static constexpr std::string_view APPLOVIN_VERBOSE_LOGGING = CheatCode::APPLOVIN_VERBOSE_LOGGING;

    // Trims the running platform's ids in place. Without an SDK key the callback never runs.
    void Init(AdsConfig& adsConfig, AmazonConfig& amazonConfig, bool isAcceptConsent, bool isAutoReload,
              ResultCallback afterInitCallback, EventSink pushEvent);

    std::string GetInfo(AdsEnum adsType) const override;
    bool IsAcceptGDPR() const override { return m_IsAcceptConsent; }
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    void SetOnClick(AdsEnum, Callback) override {}
    bool IsLoaded(AdsEnum adsType) const override;
    void Hide(AdsEnum adsType) override;
    double GetEcpm(AdsEnum) const override { return 0.0; }
    float GetBannerHeight() const override;

    // Allows each full-screen format its retries again.
    void ResetLoadCount();
    bool IsFullAdsLoaded() const { return IsReady(m_Interstitial); }
    bool IsRewardLoaded() const { return IsReady(m_Rewarded); }
    static Platform::BannerPosition ConvertBannerPos(AdsEnum adsType);
    static float GetScreenDensity();

    // Books one paid impression and reports it (applovin_revenue.cpp).
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const Platform::AdInfo& adInfo) const;
    std::string EventName(const std::string& adUnitId) const;

    EventSink pushEventAction;
    std::function<void(AdsEnum, float revenue)> onAdRevenueAction;

private:
    // What each of the two full-screen formats has of its own.
    struct FullScreenFormat
    {
        AdsEnum type;
        Platform::AdFormat format;
        std::string AdsPlatformConfig::* id;
        std::string_view logName;
        AdsStateData state = {};
        int retries = 0;
        Platform::BidRequest bidRequest = {}; // Made before the first load only.
    };

    void RequestBannerAmazon(AdsEnum position, AdsCallback callback);
    void CreateBanner(AdsEnum position, AdsCallback callback);
    void ShowBanner(AdsCallback callback);

    bool IsReady(const FullScreenFormat& ad) const;
    void RequestFullScreen(FullScreenFormat& ad, AdsCallback callback);
    void LoadFullScreen(FullScreenFormat& ad, AdsCallback callback);
    void ShowFullScreen(FullScreenFormat& ad, AdsCallback callback, const AdsEventArgs& notReady);
    // Attaches the partner's answer, whatever it is, to the unit, and goes on.
    static Platform::BidRequest BidThen(Platform::BidSlot slot, const std::string& adUnitId, Callback next);

    // The SDK's events (applovin_events.cpp).
    void OnSdkInitialized();
    void ListenToBanners();
    void ListenToFullScreenAds();
    Platform::AdListener RevenueListener();
    void BannerAd_OnAdFailedToLoad(const std::string& errorCode);
    void InterstitialAd_OnAdLoaded() { OnLoaded(m_Interstitial); }
    void InterstitialAd_OnAdFailedToLoad(const std::string& errorCode);
    void InterstitialAd_OnAdFailedToDisplay();
    void InterstitialAd_OnAdClosed();
    void InterstitialAd_OnAdLeavingApplication() { AdsStateData::SafeInvoke(m_Interstitial.state.onClick); }
    void RewardedAdsView_OnAdLoaded() { OnLoaded(m_Rewarded); }
    void RewardedAdsView_OnAdFailedToLoad(const std::string& errorCode);
    void RewardedAdsView_OnAdFailedToShow(const std::string& errorCode);
    void RewardedAdsView_OnAdClosed() { OnSpent(m_Rewarded); }
    void RewardedAdsView_OnUserEarnedReward();
    static void OnLoaded(FullScreenFormat& ad);
    void OnLoadFailed(FullScreenFormat& ad);
    void OnSpent(FullScreenFormat& ad);

    AdsEnum RevenueKind(const std::string& adUnitId) const;
    void PushRevenueEvents(const std::string& adUnitId, const Platform::AdInfo& adInfo) const;
    static void AdjustTrackAdRevenue(const Platform::AdInfo& adInfo);

    AdsPlatformConfig m_Config;
    AdsPlatformConfig m_amazonConfig;
    bool m_IsAutoReload = false;
    bool m_IsAcceptConsent = false;
    bool m_IsInit = false;
    FullScreenFormat m_Interstitial{AdsEnum::INTERSTITIAL, Platform::AdFormat::Interstitial,
                                    &AdsPlatformConfig::interstitialID, "full ad"};
    FullScreenFormat m_Rewarded{AdsEnum::REWARD, Platform::AdFormat::Rewarded, &AdsPlatformConfig::rewardID, "reward"};
    Platform::BidRequest m_BannerAdRequest;
};

} // namespace Vexlo

/*
 * Receives the mediation SDK's events and turns them into state changes and answers to waiting
 * callers. Once the SDK is ready, a listener is registered for banners and for each full-screen
 * format. Load events settle the loading flags and answer `onLoad`; show events answer `onShow`. A
 * failed load is retried a limited number of times, and a used interstitial is replaced when
 * automatic reloading is on. Both paths go back through `Load`, so they meet the same checks as an
 * outside request.
 */
#include "services/ads/applovin_module.h"

namespace Vexlo
{
namespace
{

using Platform::AdListener;
using Platform::MediationSdk;
using OnEvent = Listener<>;
using OnFailure = Listener<const std::string&>;

// For each full-screen format, in a whole run. The hub's own regular requests go on regardless.
constexpr int kMostRetries = 3;

// The closure keeps the bare pointer, so the text must outlive the listener, as a string literal
// does.
AdListener::Event LogOnly(const char* line)
{
    return [line] { Log::Info("{}", line); };
}

} // namespace

void ApplovinModule::OnSdkInitialized()
{
    // `Load` and `Show` answer with a failure until this is set, so it has to precede the callback
    // that `Init` runs after this method.
    m_IsInit = true;
    MediationSdk::Get().SetHasUserConsent(true);
    ListenToBanners();
    ListenToFullScreenAds();
}

// The listeners for banners and full-screen ads start from this one, so their revenue reaches a
// single handler.
AdListener ApplovinModule::RevenueListener()
{
    using OnRevenue = Listener<const std::string&, const Platform::AdInfo&>;
    return {.onRevenuePaid = OnRevenue(this, &ApplovinModule::OnAdRevenuePaidEvent)};
}

void ApplovinModule::ListenToBanners()
{
    AdListener banner = RevenueListener();
    banner.onClicked = LogOnly("BannerAd_OnAdClicked");
    banner.onLoaded = LogOnly("BannerAd_OnAdLoaded");
    banner.onLoadFailed = OnFailure(this, &ApplovinModule::BannerAd_OnAdFailedToLoad);
    banner.onCollapsed = LogOnly("BannerAd_OnAdCollapsed");
    banner.onExpanded = LogOnly("BannerAd_OnAdExpanded");
    MediationSdk::Get().SetListener(Platform::AdFormat::Banner, banner);
}

void ApplovinModule::ListenToFullScreenAds()
{
    AdListener interstitial = RevenueListener();
    interstitial.onLoaded = OnEvent(this, &ApplovinModule::InterstitialAd_OnAdLoaded);
    interstitial.onLoadFailed = OnFailure(this, &ApplovinModule::InterstitialAd_OnAdFailedToLoad);
    interstitial.onDisplayFailed = OnFailure(this, &ApplovinModule::InterstitialAd_OnAdFailedToDisplay);
    interstitial.onHidden = OnEvent(this, &ApplovinModule::InterstitialAd_OnAdClosed);
    MediationSdk::Get().SetListener(m_Interstitial.format, interstitial);

    AdListener rewarded = RevenueListener();
    rewarded.onLoaded = OnEvent(this, &ApplovinModule::RewardedAdsView_OnAdLoaded);
    rewarded.onLoadFailed = OnFailure(this, &ApplovinModule::RewardedAdsView_OnAdFailedToLoad);
    rewarded.onDisplayFailed = OnFailure(this, &ApplovinModule::RewardedAdsView_OnAdFailedToShow);
    rewarded.onHidden = OnEvent(this, &ApplovinModule::RewardedAdsView_OnAdClosed);
    rewarded.onReceivedReward = OnEvent(this, &ApplovinModule::RewardedAdsView_OnUserEarnedReward);
    MediationSdk::Get().SetListener(m_Rewarded.format, rewarded);
}

void ApplovinModule::BannerAd_OnAdFailedToLoad(const std::string& errorCode)
{
    Log::Info("BannerAd_OnAdFailedToLoad:{}", errorCode);
}

void ApplovinModule::InterstitialAd_OnAdFailedToLoad(const std::string& errorCode)
{
    Log::Info("InterstitialAd_OnAdFailedToLoad : {}", errorCode);
    // The retry logic is shared with rewarded ads, but each format has its own counter.
    OnLoadFailed(m_Interstitial);
}

void ApplovinModule::InterstitialAd_OnAdFailedToDisplay()
{
    m_Interstitial.state.AnswerShow(AdsEventArgs::FAIL);
    OnSpent(m_Interstitial);
}

void ApplovinModule::InterstitialAd_OnAdClosed()
{
    // Answering empties `onShow` before the reload begins, so the finished showing leaves no
    // callback behind.
    m_Interstitial.state.AnswerShow(AdsEventArgs::DONE);
    OnSpent(m_Interstitial);
}

void ApplovinModule::RewardedAdsView_OnAdFailedToLoad(const std::string& errorCode)
{
    Log::Info("RewardedAdsView_OnAdFailedToLoad : {}", errorCode);
    OnLoadFailed(m_Rewarded);
}

void ApplovinModule::RewardedAdsView_OnAdFailedToShow(const std::string& errorCode)
{
    // The flags are cleared before the answer is queued, so the caller finds the ad no longer
    // marked as loaded.
    m_Rewarded.state.EndLoad(false);
    Log::Info("RewardedAdsView_OnAdFailedToShow : {}", errorCode);
    m_Rewarded.state.AnswerShow(AdsEventArgs::FAIL);
}

void ApplovinModule::RewardedAdsView_OnUserEarnedReward()
{
    // The reward is what earns this answer. It empties the slot, so a further answer for the same
    // showing calls nothing.
    m_Rewarded.state.AnswerShow(AdsEventArgs::DONE_NO_SKIP);
}

// The retry counter is left alone, so a success does not give back the attempts already spent.
void ApplovinModule::OnLoaded(FullScreenFormat& ad)
{
    ad.state.EndLoad(true);
    ad.state.AnswerLoad(AdsEventArgs::DONE);
}

void ApplovinModule::OnLoadFailed(FullScreenFormat& ad)
{
    // `isLoading` must be cleared before the retry below, because `LoadFullScreen` returns early
    // while it is set.
    ad.state.EndLoad(false);
    ad.state.AnswerLoad(AdsEventArgs::FAIL);
    // Starting from 0, the first three failures each start another load and the fourth stops here,
    // until `ResetLoadCount` sets the counter back.
    if (ad.retries >= kMostRetries)
        return;
    ++ad.retries;
    Log::Info("Reload {} after failed to load:{}", ad.logName, ad.retries);
    // The caller has just been told of the failure, so the retry carries an empty callback.
    Load(ad.type, {});
}

void ApplovinModule::OnSpent(FullScreenFormat& ad)
{
    ad.state.EndLoad(false);
    if (m_IsAutoReload)
        Load(ad.type, {});
}

} // namespace Vexlo

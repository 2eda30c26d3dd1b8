/*
 * Drives banner, interstitial and rewarded ads through the mediation SDK, with an optional pre-bid
 * step before loading. `Init` must finish first, since loading and showing fail until the SDK has
 * reported back. `Load` checks the ad unit's id, asks for a bid if a pre-bid slot is configured,
 * attaches the answer to the ad unit and then requests the ad. For full-screen formats, callbacks
 * wait in the format's state until an SDK event answers them; banners are answered as soon as the
 * call has been made.
 */
#include "services/ads/applovin_module.h"

#include "core/text/parse.h"
#include "platform/device.h"
#include "platform/settings/settings_store.h"

namespace Vexlo
{
namespace
{

using Platform::MediationSdk;
using Platform::PreBidSdk;

constexpr unsigned kBannerBackground = 0xFFFFFF;
constexpr float kBaseDotsPerInch = 160.f; // At this density, a density-independent unit is one pixel.

bool IsBanner(AdsEnum adsType)
{
    return adsType == AdsEnum::BANNER_TOP || adsType == AdsEnum::BANNER_BOTTOM;
}

void Answer(AdsCallback callback, const AdsEventArgs& result)
{
    AdsStateData::SafeInvoke(std::move(callback), result);
}

// The log ends up in support mails, so the key stays out of it.
const AdsPlatformConfig& TrimAndLog(std::string_view service, AdsPlatformConfig& ids)
{
    // The trimming changes the caller's own record, since `ids` is a reference to it.
    for (std::string* id : {&ids.appID, &ids.interstitialID, &ids.bannerID, &ids.rewardID})
        *id = std::string(Trim(*id));
    Log::Warning("{} appID: {}", service, ids.appID.empty() ? "" : "********");
    Log::Warning("{} interstitialID: {}", service, ids.interstitialID);
    Log::Warning("{} bannerID: {}", service, ids.bannerID);
    Log::Warning("{} rewardID: {}", service, ids.rewardID);
    return ids;
}

} // namespace

void ApplovinModule::Init(AdsConfig& adsConfig, AmazonConfig& amazonConfig, bool isAcceptConsent, bool isAutoReload,
                          ResultCallback afterInitCallback, EventSink pushEvent)
{
    m_Config = TrimAndLog("Mediation", adsConfig.current());
    m_amazonConfig = TrimAndLog("Pre-bid", amazonConfig.current());
    pushEventAction = std::move(pushEvent);
    m_IsAcceptConsent = isAcceptConsent;
    m_IsAutoReload = isAutoReload;

    MediationSdk& sdk = MediationSdk::Get();
    // Pre-bidding is optional: without its app id this step is skipped and mediation still starts.
    if (!m_amazonConfig.appID.empty())
        PreBidSdk::Get().Initialize({.appId = m_amazonConfig.appID,
                                     .customMraidVersions = {"1.0", "2.0", "3.0"},
                                     .adNetwork = sdk.platformName()});
    if (m_Config.appID.empty())
        return;
    sdk.SetSdkKey(m_Config.appID);
    sdk.SetVerboseLogging(Platform::Settings().GetInt(APPLOVIN_VERBOSE_LOGGING) != 0);
    sdk.Initialize(Listener<>(this, [this, afterInitCallback] {
        // This comes first so that the caller's callback can already load ads and have its events
        // heard.
        OnSdkInitialized();
        SafeInvoke(afterInitCallback, true);
    }));
}

// Both banner positions share one id, and a type that is neither banner nor interstitial gets the
// reward id.
std::string ApplovinModule::GetInfo(AdsEnum adsType) const
{
    if (IsBanner(adsType))
        return m_Config.bannerID;
    return adsType == AdsEnum::INTERSTITIAL ? m_Config.interstitialID : m_Config.rewardID;
}

// The order of the checks decides the answer: before initialization the result is `FAIL` even if
// the id is empty too.
void ApplovinModule::Load(AdsEnum adsType, AdsCallback loadCallback)
{
    if (!m_IsInit)
        Answer(loadCallback, AdsEventArgs::FAIL);
    else if (GetInfo(adsType).empty())
        Answer(loadCallback, AdsEventArgs::FAIL_NO_ID);
    else if (IsBanner(adsType))
        RequestBannerAmazon(adsType, loadCallback);
    else
        RequestFullScreen(adsType == AdsEnum::INTERSTITIAL ? m_Interstitial : m_Rewarded, loadCallback);
}

void ApplovinModule::Show(AdsEnum adsType, AdsCallback showCallback)
{
    if (!m_IsInit)
        return Answer(showCallback, AdsEventArgs::FAIL);
    if (IsBanner(adsType))
        return ShowBanner(showCallback);
    // An ad that is not ready gives `FAIL_NOT_LOADED` for a reward, but plain `FAIL` for an
    // interstitial.
    if (adsType == AdsEnum::REWARD)
        return ShowFullScreen(m_Rewarded, showCallback, AdsEventArgs::FAIL_NOT_LOADED);
    m_Interstitial.state.isWaitToShow = true;
    ShowFullScreen(m_Interstitial, showCallback, AdsEventArgs::FAIL);
}

bool ApplovinModule::IsLoaded(AdsEnum adsType) const
{
    // A banner counts as loaded once the SDK is ready; the full-screen formats are asked
    // individually.
    return m_IsInit && (IsBanner(adsType) || (adsType == AdsEnum::INTERSTITIAL ? IsFullAdsLoaded() : IsRewardLoaded()));
}

void ApplovinModule::Hide(AdsEnum adsType)
{
    if (m_IsInit && IsBanner(adsType))
        MediationSdk::Get().HideBanner(m_Config.bannerID);
}

float ApplovinModule::GetBannerHeight() const
{
    // Converts density-independent units to pixels: a height of 50 at 320 dots per inch gives 50 *
    // 320 / 160 = 100.
    return MediationSdk::Get().adaptiveBannerHeight() * Platform::Device::dotsPerInch() / kBaseDotsPerInch;
}

float ApplovinModule::GetScreenDensity()
{
    return Platform::Application::isAndroid() ? Platform::Device::dotsPerInch() / kBaseDotsPerInch
                                              : MediationSdk::Get().screenDensity();
}

Platform::BannerPosition ApplovinModule::ConvertBannerPos(AdsEnum adsType)
{
    using enum Platform::BannerPosition;
    return adsType == AdsEnum::BANNER_TOP ? TopCenter : BottomCenter;
}

// Gives both formats their full number of retries again.
void ApplovinModule::ResetLoadCount()
{
    m_Interstitial.retries = 0;
    m_Rewarded.retries = 0;
}

void ApplovinModule::RequestBannerAmazon(AdsEnum position, AdsCallback callback)
{
    if (m_amazonConfig.bannerID.empty())
        return CreateBanner(position, callback);
    // The banner is created once the bid has been answered, so the lambda copies the position and
    // the callback, which would be gone by then.
    m_BannerAdRequest = BidThen({.id = m_amazonConfig.bannerID, .width = 320, .height = 50}, m_Config.bannerID,
                                [=, this] { CreateBanner(position, callback); });
}

void ApplovinModule::CreateBanner(AdsEnum position, AdsCallback callback)
{
    MediationSdk::Get().CreateBanner(m_Config.bannerID, ConvertBannerPos(position));
    MediationSdk::Get().SetBannerBackgroundColor(m_Config.bannerID, kBannerBackground);
    Answer(callback, AdsEventArgs::DONE);
}

void ApplovinModule::ShowBanner(AdsCallback callback)
{
    MediationSdk::Get().ShowBanner(m_Config.bannerID);
    MediationSdk::Get().SetBannerBackgroundColor(m_Config.bannerID, kBannerBackground);
    Answer(callback, AdsEventArgs::DONE);
}

// Being online is part of readiness, so an ad that the SDK has ready is still refused while the
// device is offline.
bool ApplovinModule::IsReady(const FullScreenFormat& ad) const
{
    return MediationSdk::Get().IsReady(ad.format, m_Config.*ad.id) && Platform::Device::isOnline();
}

void ApplovinModule::RequestFullScreen(FullScreenFormat& ad, AdsCallback callback)
{
    // `ad.id` points to a member of the config, so it picks the matching field in the pre-bid and
    // the mediation ids alike.
    const std::string& slot = m_amazonConfig.*ad.id;
    // A format that already holds a bid request goes straight to loading, as does one without a
    // slot.
    if (slot.empty() || ad.bidRequest)
        return LoadFullScreen(ad, callback);
    // `ad` is captured by reference because its state must be the module's own; `Load` passes
    // `m_Interstitial` or `m_Rewarded`, which live as long as the module.
    ad.bidRequest = BidThen({.id = slot, .width = 320, .height = 480, .isVideo = true}, m_Config.*ad.id,
                            [this, &ad, callback] { LoadFullScreen(ad, callback); });
}

void ApplovinModule::LoadFullScreen(FullScreenFormat& ad, AdsCallback callback)
{
    AdsStateData& state = ad.state;
    // Stored before the check below, so that a load already under way answers this callback when
    // it ends.
    state.onLoad = std::move(callback);
    if (state.isLoading)
        return;
    if (!IsReady(ad))
    {
        // `Reset` clears `isLoading` as well, so the flag has to be set after it and before the
        // SDK is asked.
        state.Reset();
        state.isLoading = true;
        MediationSdk::Get().Load(ad.format, m_Config.*ad.id);
    }
    else if (ad.type == AdsEnum::INTERSTITIAL)
    {
        state.AnswerLoad(AdsEventArgs::DONE);
    }
}

void ApplovinModule::ShowFullScreen(FullScreenFormat& ad, AdsCallback callback, const AdsEventArgs& notReady)
{
    // The refusal goes straight to this caller and leaves `onShow` untouched, so a showing in
    // progress keeps its callback.
    if (!IsReady(ad))
        return Answer(callback, notReady);
    ad.state.onShow = std::move(callback);
    MediationSdk::Get().Show(ad.format, m_Config.*ad.id);
}

// Attaches the bid's answer to the ad unit before `next` runs, because the load that `next` starts
// should carry it. The id and `next` are copied into the closure, which outlasts this call.
Platform::BidRequest ApplovinModule::BidThen(Platform::BidSlot slot, const std::string& adUnitId, Callback next)
{
    return PreBidSdk::Get().RequestBid(std::move(slot), [adUnitId, next](const Platform::BidAnswer& answer) {
        MediationSdk::Get().SetLocalExtraParameter(adUnitId, answer.key, answer.value);
        next();
    });
}

} // namespace Vexlo

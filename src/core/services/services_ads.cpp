/*
 * Loads and shows banners, interstitials and rewarded ads, and decides when each is allowed. The
 * interstitial variants all end in the ShowFullAds that takes three callbacks; the timed ones
 * first check the interval since m_LastFullAdsTime, which a rewarded ad can restart too. After a
 * successful ad, OnFullAdShown or OnRewardAdEarned pushes the counting event and then reads the
 * count to number further events. OnAdsReady starts the loading, and needs the ads service to be
 * in place.
 */
#include "core/services/services_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/screens/ui_group.h"
#include "core/services/sdk_services.h"
#include "core/services/service_data.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/input/screen.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/toasts/toast_group.h"

namespace Vexlo
{
namespace
{

constexpr float kLoadIntervalSeconds = 3.f;
// Later ads get no numbered event.
constexpr int kLastNumberedAd = 99;

bool IsNumbered(int adCount)
{
    return adCount >= 1 && adCount <= kLastNumberedAd;
}

// Screens more than twice as high as wide need a higher backdrop, but for these models.
float BackdropFactor()
{
    constexpr std::string_view kExemptModels[] = {"iPhone10,3", "iPhone10,6", "iPhone11,2"};
    // Strictly more than double: 1080 by 2340 is tall, since 2340 > 2160, but 1080 by 2160 is not.
    const bool isTall = Screen::size().y > 2 * Screen::size().x;
    return isTall && std::ranges::count(kExemptModels, Platform::Device::model()) == 0 ? 1.2f : 1.f;
}

} // namespace

void ServicesController::SetAds(std::unique_ptr<IAdsService> ads)
{
    // The hub takes ownership and the previous service is destroyed here. Nothing is loaded yet;
    // that is left to OnAdsReady.
    sdks().ads = std::move(ads);
}

void ServicesController::OnAdsReady()
{
    Ads().Load(m_BannerPos, {});
    if (ui().ScreenInGame().object().activeInHierarchy())
        SetActiveBanner(m_BannerPos, true);
    StartRoutine(IE_LoadAd());
}

Routine ServicesController::IE_LoadAd()
{
    while (true)
    {
        Ads().Load(AdsEnum::REWARD, {});
        // Read anew on each pass, so buying or losing the no-ads switch takes effect at the next
        // round. Rewarded ads are loaded either way.
        if (!serviceData().isNoAds)
            Ads().Load(AdsEnum::INTERSTITIAL, {});
        co_await RealSeconds(kLoadIntervalSeconds);
    }
}

void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive)
{
    // Only showing is refused. Hiding must still work with the switch on, or a banner already on
    // screen would stay there.
    if (isActive && serviceData().isNoAds)
        return;
    if (isActive)
        Ads().Show(bannerType, {});
    else
        Ads().Hide(bannerType);
    EventDispatcher::RaiseEvent(EventList::Service::ON_BANNER_STATE_CHANGED, isActive);
}

void ServicesController::ActiveNoAds(bool isActive)
{
    // Set before the banner is touched, because SetActiveBanner refuses to show one while the
    // switch is on.
    serviceData().isNoAds = isActive;
    SaveData();
    SetActiveBottomBanner(!isActive);
}

bool ServicesController::IsConfigNoAds() const
{
    Log::Info("config:ServicesConfig");
    return config.IsNoAds;
}

// The window has no notch, so its safe area starts at the bottom edge.
float ServicesController::GetBannerHeight(const CanvasScaler& scaler)
{
    Log::Info("m_Ads.GetBannerHeight() : {}", Ads().GetBannerHeight());
    Log::Info("Canvas scale: {}", scaler.scaleFactor());
    // Dividing by the scale factor turns the height into canvas units: 150 at scale 3 with a
    // factor of 1.2 gives 60.
    return BackdropFactor() * Ads().GetBannerHeight() / scaler.scaleFactor();
}

bool ServicesController::AreFullAdsOff()
{
    return config.IsNoAds || serviceData().isNoAds;
}

void ServicesController::ShowFullAds(Callback close, Callback canShow, Callback cantShow, std::string_view position)
{
    // With ads off only close runs, neither canShow nor cantShow, so a caller must put whatever
    // has to happen next in close.
    if (AreFullAdsOff())
    {
        Log::Info("show full ads");
        return SafeInvoke(close);
    }

    // The position is copied into a string because the result can arrive after the caller's view
    // has gone. On a result, canShow or cantShow runs first and close last.
    const auto onResult = [=, this, position = std::string(position)](const AdsEventArgs& result) {
        if (result.isSuccess)
            OnFullAdShown(position);
        SafeInvoke(result.isSuccess ? canShow : cantShow);
        SafeInvoke(close);
    };
    Ads().Show(AdsEnum::INTERSTITIAL, Listener<const AdsEventArgs&>(this, onResult));
}

void ServicesController::ShowFullAds(std::string_view position, Callback close)
{
    ShowFullAds(std::move(close), {}, {}, position);
}

void ServicesController::OnFullAdShown(const std::string& position)
{
    PushEvent(kShowFullAdEvent, position, 1.f);
    ResetTimeShowFullAds();
    // Read after PushEvent, which raises the count, so the first ad is number 1.
    if (const int count = GetEventCount(kShowFullAdEvent); IsNumbered(count))
        EventController::RaiseEvent(EventList::Service::PUSH_SHOW_INTER, {nullptr, std::int64_t{count}});
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition, Callback close, Callback canShow,
                                             std::string_view position)
{
    return ShowFullAdsWithTimeAndCondition(true, timeCondition, std::move(close), std::move(canShow), position);
}

void ServicesController::ShowFullAdsWithTime(float timeCondition, std::string_view position, Callback close)
{
    ShowFullAdsWithTime(timeCondition, std::move(close), {}, position);
}

bool ServicesController::ShowFullAdsWithTimeAndCondition(bool condition, float timeCondition, Callback close,
                                                         Callback canShow, std::string_view position)
{
    // The switches are checked here as well as in ShowFullAds, so that the return value is false
    // when ads are off. True means an ad was requested, not that it was shown.
    const bool isDue = condition && !AreFullAdsOff() && HasFullAdsIntervalPassed(timeCondition);
    if (isDue)
        ShowFullAds(std::move(close), std::move(canShow), {}, position);
    else
        SafeInvoke(close);
    return isDue;
}

bool ServicesController::IsCanShowFullAds()
{
    return Ads().IsLoaded(AdsEnum::INTERSTITIAL);
}

bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition)
{
    return HasFullAdsIntervalPassed(timeCondition) && IsCanShowFullAds();
}

// With no time noted yet the interval counts as passed. A difference of 29.9999999999 becomes 30
// as a float and so meets a condition of 30.
bool ServicesController::HasFullAdsIntervalPassed(float timeCondition) const
{
    // As floats, so that the last bits of the two readings do not decide a tie.
    return !m_LastFullAdsTime || static_cast<float>(Platform::Clock::RealTime() - *m_LastFullAdsTime) >= timeCondition;
}

void ServicesController::ResetTimeShowFullAds()
{
    m_LastFullAdsTime = Platform::Clock::RealTime();
}

void ServicesController::ShowRewardAds(Callback close, Callback skip, bool isResetInterCD)
{
    // In these cases the player gets the reward without an ad: close runs at once, and nothing is
    // counted.
    if (Platform::Application::isEditor() || config.IsNoAds || serviceData().isNoAdsReward)
        return SafeInvoke(close);
    if (!IsRewardLoaded())
        return Pool::Get<ToastGroup>().Notify().ShowAdsNotReady();

    Log::Info("Show reward ads");
    const auto onResult = [=, this](const AdsEventArgs& result) {
        if (result.isSuccess)
            OnRewardAdEarned(isResetInterCD);
        // Here close means the ad was seen through. A failed ad and a skipped one both lead to
        // skip.
        SafeInvoke(result.isSuccess && !result.isSkip ? close : skip);
    };
    if (Ads().IsLoaded(AdsEnum::REWARD))
        Ads().Show(AdsEnum::REWARD, Listener<const AdsEventArgs&>(this, onResult));
    else if (serviceData().isInterFallbackForReward)
        ShowFullAds({}, close, skip, "");
    else
        SafeInvoke(skip);
}

void ServicesController::OnRewardAdEarned(bool isResetInterCD)
{
    // The save comes at the end of the frame, and so takes in whatever the caller grants.
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (isResetInterCD)
        ResetTimeShowFullAds();
    PushEvent(kShowRewardAdEvent);
    const int count = GetEventCount(kShowRewardAdEvent);
    // The numbered range lies below 100, where GetMilestone gives 10, so every fifth ad is
    // reported: reward_5, reward_10, up to reward_95. The range test also keeps out 0, which would
    // pass the remainder test.
    if (IsNumbered(count) && count % (GetMilestone(count) / 2) == 0)
        PushEvent(fmt::format("reward_{}", count));
}

bool ServicesController::IsRewardLoaded()
{
    return !Platform::Application::isEditor() && Ads().IsLoaded(AdsEnum::REWARD);
}

// Gives the largest power of ten that does not exceed the number, but at least 10: 7 and 99 give
// 10, 250 gives 100. The division keeps the loop from overflowing even for the largest int.
int ServicesController::GetMilestone(int number)
{
    int milestone = 10;
    while (number / milestone >= 10)
        milestone *= 10;
    return milestone;
}

} // namespace Vexlo

/*
 * Keeps the backdrops behind the banner as tall as the banner itself, and puts a timed
 * interstitial between levels. The height comes in screen pixels and is converted to canvas units
 * before it goes to the backdrops. Outside the editor, sizing waits for the event that says
 * advertising is ready.
 */
#include "services/ads/ads_controller.h"

#include "core/config/game.h"
#include "core/lifecycle/event_controller.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/input/screen.h"
#include "platform/device.h"
#include "services/ads/banner_ads_ui.h"

namespace Vexlo
{
namespace
{

constexpr float kEditorBannerPixels = 150.f;
constexpr float kBackdropMargin = 10.f; // Canvas units that show above the banner.

} // namespace

// The editor uses a fixed banner height, so it need not wait for the advertising service.
void AdsController::BehaviourStart()
{
    if (Platform::Application::isEditor())
        UpdateWhiteBannerSize();
}

void AdsController::OnEventRaise(std::string_view gameEvent, const EventParam&)
{
    // The new game starts from this callback, which is handed to the ad call, and not from the
    // event handler itself.
    const auto startLevel = [] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); };
    if (gameEvent == EventList::Service::INIT_AD_DONE)
        UpdateWhiteBannerSize();
    else if (gameEvent == EventList::GamePlay::END_LEVEL_ADS)
        services().ShowFullAdsWithTime(game().timeDelayFullAds, "", startLevel);
}

void AdsController::UpdateWhiteBannerSize()
{
    const float pixels = Platform::Application::isEditor() ? kEditorBannerPixels : services().Ads().GetBannerHeight();
    const float referenceHeight = ui().canvasScaler->referenceResolution.y;
    LogScreen(pixels, referenceHeight);

    // For 150 pixels, a reference height of 1920 and a screen 1280 pixels high, this gives 10 +
    // 150 * 1920 / 1280 = 235 units.
    const float height = kBackdropMargin + pixels * referenceHeight / static_cast<float>(Screen::size().y);
    Log::Warning("scaleBannerHeight: {}", height);
    // Inactive backdrops are included so that one shown later already has the right height.
    for (BannerAdsUI* backdrop : ui().object().GetAllInChildren<BannerAdsUI>(Search::IncludeInactive))
        backdrop->SetSize(height);
}

Vec2 AdsController::GetNativeDPI()
{
    return Vec2(Platform::Device::dotsPerInch());
}

// A window has no notch, so its safe area is the whole screen.
void AdsController::LogScreen(float bannerHeight, float referenceHeight)
{
    Log::Warning("Screen dpi: {}", Platform::Device::dotsPerInch());
    if (Platform::Application::isAndroid())
        Log::Warning("Display dpi: {} x {}", GetNativeDPI().x, GetNativeDPI().y);
    Log::Warning("Banner height: {0}, safe area height: {1}, screen height: {1}, reference height: {2}", bannerHeight,
                 Screen::size().y, referenceHeight);
}

} // namespace Vexlo

#pragma once

#include "platform/sdk/journal.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/stand_in.h"

#include <array>

namespace Platform
{

// Serves test ads, one unit to a format, and writes its requests to "mediation.jsonl". Only the model is here:
// whoever owns the screen draws `banner()` and `fullScreenAd()`, and reports the close button.
class MediationStandIn final : public MediationSdk
{
public:
    // Each impression has a new `serial`, which picks the picture.
    struct Banner
    {
        int serial = 0;
        BannerPosition position = BannerPosition::BottomCenter;
        unsigned backgroundRgb = 0;
    };

    struct FullScreenAd
    {
        int serial = 0;
        AdFormat format = AdFormat::Interstitial;
        double shownAt = 0; // Real time.
    };

    static constexpr double kRewardSeconds = 5;
    static constexpr double kBannerRefreshSeconds = 30;

    std::string platformName() const override { return "stand-in"; }
    std::string attributionSource() const override { return "stand_in_mediation"; }

    void SetSdkKey(const std::string& key) override { m_HasKey = !key.empty(); }
    void SetVerboseLogging(bool isVerbose) override { m_IsVerbose = isVerbose; }
    void Initialize(std::function<void()> onInitialized) override;
    bool isInitialized() const override { return m_IsInitialized; }
    void SetHasUserConsent(bool hasConsent) override { Note("consent", {{"given", hasConsent}}); }
    ConsentDialogState consentDialogState() const override { return regionState; }
    std::string countryCode() const override { return "ZZ"; }
    // A dialog with the buttons "btnToggleOffline" and "btnCloseDebugger".
    void ShowMediationDebugger() override;

    void SetListener(AdFormat format, AdListener listener) override { UnitOf(format).listener = std::move(listener); }
    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string&, unsigned rgb) override { m_Banner.backgroundRgb = rgb; }
    void ShowBanner(const std::string&) override;
    void HideBanner(const std::string&) override { m_IsBannerWanted = false; }
    float adaptiveBannerHeight() const override { return 50.f; }
    float screenDensity() const override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    // What is on the screen, or null.
    const Banner* banner() const { return m_IsBannerWanted && m_Banner.serial > 0 ? &m_Banner : nullptr; }
    const FullScreenAd* fullScreenAd() const { return m_FullScreenAd ? &*m_FullScreenAd : nullptr; }
    // 0 once closing the ad on the screen forfeits nothing.
    double secondsUntilReward() const;
    void CloseFullScreenAd();

    ConsentDialogState regionState = ConsentDialogState::Applies;
    StandInBehaviour initialize{.delay = 0.3};
    StandInBehaviour load{.delay = 0.5}; // Offline, every load fails.
    StandInBehaviour display;

private:
    struct Unit
    {
        std::string id;
        AdListener listener;
        bool isLoading = false;
        bool isReady = false; // It holds an ad that has not been shown yet.
    };

    Unit& UnitOf(AdFormat format) { return m_Units.at(static_cast<size_t>(format)); }
    const Unit& UnitOf(AdFormat format) const { return m_Units.at(static_cast<size_t>(format)); }
    void OnLoadEnded(AdFormat format, bool hasFailed);
    void RefreshBanner();
    void PutUpLoadedBanner();
    // Uses up the format's ad, pays for it and gives its serial.
    int CountImpression(AdFormat format);
    std::string Report() const;
    void Note(std::string_view call, const AnalyticParams& details);

    Journal m_Journal{"mediation"};
    std::array<Unit, 3> m_Units;
    Banner m_Banner;
    std::optional<FullScreenAd> m_FullScreenAd;
    int m_Impressions = 0;
    bool m_HasKey = false;
    bool m_IsVerbose = false;
    bool m_IsInitialized = false;
    bool m_IsBannerWanted = false;
};

} // namespace Platform

#pragma once

#include <functional>
#include <string>

namespace Platform
{

enum class AdFormat
{
    Banner,
    Interstitial,
    Rewarded
};

enum class BannerPosition
{
    TopCenter,
    BottomCenter
};

// Whether the player's region asks for a consent dialog.
enum class ConsentDialogState
{
    Undetermined,
    Applies,
    DoesNotApply
};

// One paid impression.
struct AdInfo
{
    double revenue = 0; // US dollars.
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string adFormat;
};

// The events of one format. Any may be empty.
struct AdListener
{
    using Event = std::function<void()>;
    using Failure = std::function<void(const std::string& errorCode)>;

    Event onLoaded = {};
    Failure onLoadFailed = {};
    Failure onDisplayFailed = {};
    Event onClicked = {};
    Event onExpanded = {};
    Event onCollapsed = {};
    Event onReceivedReward = {};
    Event onHidden = {};
    std::function<void(const std::string& adUnitId, const AdInfo&)> onRevenuePaid = {};
};

// The advertising mediation service. Its events come later, on the main thread.
class MediationSdk
{
public:
    static MediationSdk& Get();
    virtual ~MediationSdk() = default;

    // What the analytics and the attribution back-ends call this service.
    virtual std::string platformName() const = 0;
    virtual std::string attributionSource() const = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    // Every call is answered, also when the service is running already; a failure is never reported.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool isInitialized() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual ConsentDialogState consentDialogState() const = 0;
    virtual std::string countryCode() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void SetListener(AdFormat format, AdListener listener) = 0;
    // Goes with the unit's next request.
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;

    // A banner loads and refreshes by itself, and is seen only between `ShowBanner` and `HideBanner`.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, unsigned rgb) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // For a banner as wide as the screen, in density-independent units.
    virtual float adaptiveBannerHeight() const = 0;
    // Pixels a density-independent unit.
    virtual float screenDensity() const = 0;

    // For the two full-screen formats.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
};

} // namespace Platform

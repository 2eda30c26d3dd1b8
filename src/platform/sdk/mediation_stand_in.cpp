/*
 * Plays an ad service with a small state machine for each format: a load makes the unit ready,
 * showing uses the ad up, and another load is needed after that. Events are posted to the main
 * thread, so a listener never runs inside the call that caused it. Banners reload on a timer and
 * go up once both loaded and wanted. A full-screen ad stays in m_FullScreenAd until
 * CloseFullScreenAd.
 */
#include "platform/sdk/mediation_stand_in.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/native_dialog.h"
#include "platform/run_state.h"

namespace Platform
{
namespace
{

struct FormatTerms
{
    const char* name;
    double revenue; // US dollars an impression.
};

// In the order of AdFormat.
constexpr std::array<FormatTerms, 3> kTerms{{{"BANNER", 0.0002}, {"INTER", 0.006}, {"REWARDED", 0.012}}};
constexpr float kDensityIndependentUnitsPerInch = 160.f;

const FormatTerms& TermsOf(AdFormat format)
{
    return kTerms.at(static_cast<size_t>(format));
}

// The event and its arguments are copied into the posted task, so replacing the listener or the
// unit's id afterwards does not affect it. An empty event posts nothing.
template <class Event, class... Args>
void Raise(const Event& event, Args... args)
{
    if (event)
        MainThread::Post([=] { event(args...); });
}

} // namespace

MediationSdk& MediationSdk::Get()
{
    return RunState<MediationStandIn>();
}

void MediationStandIn::Initialize(std::function<void()> onInitialized)
{
    Note("initialize", {});
    initialize.Answer([this, onInitialized](const SdkError& error) {
        // The key is checked when the answer comes, so it may still be set during the delay.
        if (error || !m_HasKey)
            return;
        m_IsInitialized = true;
        onInitialized();
    });
}

float MediationStandIn::screenDensity() const
{
    // At 320 dots per inch this gives 2 pixels a unit.
    return Device::dotsPerInch() / kDensityIndependentUnitsPerInch;
}

void MediationStandIn::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const std::string& value)
{
    Note("extraParameter", {{"name", adUnitId}, {"key", key}, {"value", value}});
}

void MediationStandIn::Load(AdFormat format, const std::string& adUnitId)
{
    Unit& unit = UnitOf(format);
    unit.id = adUnitId;
    Note("load", {{"name", adUnitId}});
    // One load runs at a time in each format. A call during it only changes the id, and the load
    // then counts for the newer one.
    if (!std::exchange(unit.isLoading, true))
        load.Answer([this, format](const SdkError& error) { OnLoadEnded(format, error.has_value()); });
}

void MediationStandIn::OnLoadEnded(AdFormat format, bool hasFailed)
{
    Unit& unit = UnitOf(format);
    unit.isLoading = false;
    // The connection is tested at the end of the load, so going offline meanwhile fails it as
    // well.
    if (hasFailed || !Device::isOnline())
        return Raise(unit.listener.onLoadFailed, hasFailed ? "NoFill" : "NoNetwork");
    unit.isReady = true;
    Raise(unit.listener.onLoaded);
    PutUpLoadedBanner();
}

bool MediationStandIn::IsReady(AdFormat format, const std::string& adUnitId) const
{
    return UnitOf(format).isReady && UnitOf(format).id == adUnitId;
}

void MediationStandIn::CreateBanner(const std::string& adUnitId, BannerPosition position)
{
    m_Banner.position = position;
    // RefreshBanner keeps rescheduling itself, so only the first id starts it; another start would
    // add a second timer chain.
    if (std::exchange(UnitOf(AdFormat::Banner).id, adUnitId).empty())
        RefreshBanner();
}

void MediationStandIn::RefreshBanner()
{
    if (const Unit& unit = UnitOf(AdFormat::Banner); !unit.isReady)
        Load(AdFormat::Banner, unit.id);
    MainThread::PostDelayed(kBannerRefreshSeconds, [this] { RefreshBanner(); });
}

void MediationStandIn::ShowBanner(const std::string&)
{
    m_IsBannerWanted = true;
    PutUpLoadedBanner();
}

void MediationStandIn::PutUpLoadedBanner()
{
    // Counting clears isReady, so a repeated ShowBanner neither counts nor pays for the same ad
    // twice.
    if (m_IsBannerWanted && UnitOf(AdFormat::Banner).isReady)
        m_Banner.serial = CountImpression(AdFormat::Banner);
}

void MediationStandIn::Show(AdFormat format, const std::string& adUnitId)
{
    const bool canShow = IsReady(format, adUnitId) && !m_FullScreenAd;
    // The ad takes the screen at once, so that no tap slips in before it.
    if (canShow && display.outcome == StandInBehaviour::Outcome::Succeed)
    {
        m_FullScreenAd = {.serial = CountImpression(format), .format = format, .shownAt = Clock::RealTime()};
        return;
    }
    // A refused ad is dropped, so the format needs a new load. The answer's own result is ignored,
    // because a Show can also be refused for want of a ready ad or a free screen.
    UnitOf(format).isReady = false;
    display.Answer(
        [this, format](const SdkError&) { Raise(UnitOf(format).listener.onDisplayFailed, "DisplayFailed"); });
}

double MediationStandIn::secondsUntilReward() const
{
    if (!m_FullScreenAd || m_FullScreenAd->format != AdFormat::Rewarded)
        return 0;
    // The clamp lets CloseFullScreenAd compare with exactly 0: an ad shown at 100 gives 3 at 102
    // and 0 from 105 on.
    return std::max(0.0, m_FullScreenAd->shownAt + kRewardSeconds - Clock::RealTime());
}

// A phone holds the game still under an ad, so the game hears of its reward only when the ad has gone.
void MediationStandIn::CloseFullScreenAd()
{
    if (!m_FullScreenAd)
        return;
    const AdListener& listener = UnitOf(m_FullScreenAd->format).listener;
    if (m_FullScreenAd->format == AdFormat::Rewarded && secondsUntilReward() == 0)
        Raise(listener.onReceivedReward);
    // Posted after any reward. The ad is cleared last, since its format and start time decide that
    // reward.
    Raise(listener.onHidden);
    m_FullScreenAd.reset();
}

int MediationStandIn::CountImpression(AdFormat format)
{
    Unit& unit = UnitOf(format);
    unit.isReady = false;
    Note("impression", {{"name", unit.id}});
    Raise(unit.listener.onRevenuePaid, unit.id,
          AdInfo{.revenue = TermsOf(format).revenue,
                 .networkName = "Test network",
                 .adUnitId = unit.id,
                 .placement = {},
                 .adFormat = TermsOf(format).name});
    // The formats share this count. The first serial is 1, so 0 in m_Banner means that no banner
    // has gone up.
    return ++m_Impressions;
}

void MediationStandIn::ShowMediationDebugger()
{
    // The dialog is opened anew after the switch, so that its text and button label match the new
    // state.
    const auto toggleOffline = [this] {
        Device::SetOnline(!Device::isOnline());
        ShowMediationDebugger();
    };
    NativeDialogs::Show(
        {.title = "Mediation debugger (stand-in)",
         .text = Report(),
         .buttons = {{"btnCloseDebugger", "Close"},
                     {"btnToggleOffline", Device::isOnline() ? "Go offline" : "Go online", toggleOffline}},
         .isFullScreen = true});
}

std::string MediationStandIn::Report() const
{
    std::string report = fmt::format("The device is {}.\n", Device::isOnline() ? "online" : "offline");
    for (size_t i = 0; i < m_Units.size(); ++i)
    {
        const Unit& unit = m_Units[i];
        const char* state = unit.isReady ? "ready" : unit.isLoading ? "loading" : "no ad waiting";
        report += fmt::format("\n{}: {}", kTerms[i].name, unit.id.empty() ? "never requested" : state);
    }
    return report + fmt::format("\n\nImpressions in this run: {}", m_Impressions);
}

void MediationStandIn::Note(std::string_view call, const AnalyticParams& details)
{
    m_Journal.Append(call, details);
    if (m_IsVerbose)
        Log::Warning("Mediation: {} {}", call, details.ToJsonText());
}

} // namespace Platform

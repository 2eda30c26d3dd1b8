/*
 * Sends analytics events to the back ends and derives further reports from the ad events among
 * them. The PushEvent overloads meet in the one that takes a position: it flushes cached events,
 * counts the event and adds the common parameters, passes it to each back end, and lets
 * OnAdCounted look for milestones. Those milestones are pushed through the same path. Until the
 * hub has woken there are no back ends, but events are still counted and onPushEvent still runs.
 */
#include "core/services/services_controller.h"

#include "core/config/servers.h"
#include "core/player/counts.h"
#include "core/services/basic_services.h"
#include "core/services/sdk_services.h"
#include "core/text/parse.h"
#include "platform/device.h"
#include "platform/http/http.h"
#include "platform/sdk/social_sdk.h"
#include "services/analytics/adjust_analytic_event_config.h"
#include "services/tracking/analytic_event.h"

namespace Vexlo
{
namespace
{

constexpr int kAdsPerSocialPurchase = 10;

// The third part of a group's name: "v1" of "AB_20250120_v1".
std::optional<std::string_view> VersionPart(std::string_view groupName)
{
    // Cuts off two parts with their separators, so "A_B_v2_x" leaves "v2_x" and gives "v2". A name
    // with fewer than two separators has no third part.
    for (int skipped = 0; skipped < 2; ++skipped)
    {
        const size_t separator = groupName.find('_');
        if (separator == std::string_view::npos)
            return std::nullopt;
        groupName.remove_prefix(separator + 1);
    }
    return groupName.substr(0, groupName.find('_'));
}

int NumberOf(std::string_view versionPart)
{
    // Drops the first character, whatever it is: "v12" gives 12. An empty part, a lone "v" and
    // "vx" are logged and count as 1. The test for empty is needed because substr(1) throws on an
    // empty view.
    const auto number = versionPart.empty() ? std::nullopt : TryParse<int>(versionPart.substr(1));
    if (!number)
        Log::Error("Version Ab is not a number");
    return number.value_or(1);
}

// None until the hub has woken.
std::span<IAnalyticEvent* const> BackEnds(const std::unique_ptr<SdkServices>& sdks)
{
    return sdks ? std::span<IAnalyticEvent* const>(sdks->analytics) : std::span<IAnalyticEvent* const>();
}

} // namespace

void ServicesController::InitMilestoneAd()
{
    if (config.adjustEventConfig)
        m_DictListMilestoneAd = config.adjustEventConfig->GetListMilestone();
}

void ServicesController::InitAnalyticAndSetupAbTest()
{
    // The back ends come first, because setting up a test can report its group to them as an event
    // and a user property.
    for (IAnalyticEvent* backEnd : BackEnds(m_Sdks))
    {
        backEnd->Init();
        backEnd->Init(config.adjustEventConfig);
    }
    config.SetActiveAbByVersion();
    for (const ABTestConfig& test : config.abTestConfigs)
        SetUpAbTest(&test);
}

void ServicesController::SetUpAbTest(const ABTestConfig* test, bool isNewInstall)
{
    if (!test)
        return Log::Error("AB Test config is null");
    // The lambda holds the local pointer by reference, so SetUpTest must call it before returning
    // and must not store it.
    ABTest().SetUpTest(*test, isNewInstall, [&](const std::string& group) { ReportAbGroup(test->KeyName, group); });
}

void ServicesController::ReportAbGroup(const std::string& testKey, const std::string& groupName)
{
    Log::Info("AB Test event:{}", groupName);
    const auto versionPart = VersionPart(groupName);
    if (!versionPart)
        return Log::Error("AB group name \"{}\" is malformed, and is not reported", groupName);

    const int number = NumberOf(*versionPart);
    Log::Warning("AbTest event value:{}", number);
    // The number travels as the event's value and the full name as a parameter: a group "A_B_v3"
    // sends 3 with "A_B_v3".
    PushEvent(testKey, static_cast<float>(number), {{"version", groupName}});
    SetUserProperty("AB_Version", groupName);
}

void ServicesController::SetPushCustomEventFirebase()
{
    // The default of true keeps the module on when the remote value is absent. Without a
    // configured key its state is left alone.
    if (config.remoteCustomEventFirebase)
        sdks().firebaseAnalytic.SetDisable(!DataRemote().GetBool(config.remoteCustomEventFirebase->keyName, true));
}

// Events sent through the sink, such as the revenue milestones of ServiceData, take the usual
// PushEvent path and so are counted and get the common parameters too.
EventSink ServicesController::Sink()
{
    return Listener<const std::string&, float, const AnalyticParams&>(
        this,
        [this](const std::string& name, float value, const AnalyticParams& param) { PushEvent(name, value, param); });
}

void ServicesController::PushEvent(const TrackingEvent::AnalyticEvent& event)
{
    PushEvent(event.Name(), event.GetValue(), event.GetParams());
}

void ServicesController::PushEvent(std::string_view eventName, float value, const AnalyticParams& param)
{
    PushEvent(eventName, "", value, param);
}

// The parameters are taken by value because the common ones are added to them; the caller's set
// stays unchanged.
void ServicesController::PushEvent(std::string_view eventName, std::string_view position, float value,
                                   AnalyticParams param)
{
    const std::string name(eventName);
    // Flushed first, so that events held back earlier go out ahead of this one.
    PushCachedEvents();
    AddCommonParams(name, position, param);
    for (IAnalyticEvent* backEnd : BackEnds(m_Sdks))
        backEnd->PushEvent(name, value, param);

    // Runs after the count has been raised, so the milestones include this ad. Since OnAdCounted
    // calls PushEvent again, listeners of onPushEvent hear of a milestone before the ad that
    // caused it.
    if (name == kShowFullAdEvent)
        OnAdCounted(RevAdType::INTER, GetEventCount(name));
    else if (name == kShowRewardAdEvent)
        OnAdCounted(RevAdType::REWARD, GetEventCount(name));
    onPushEvent(name, value, param);
}

void ServicesController::AddCommonParams(const std::string& eventName, std::string_view position, AnalyticParams& param)
{
    // The one place here where a count goes up, once for each push. Callers that read
    // GetEventCount after PushEvent rely on this.
    param.Set("count", basic().eventCount.IncreaseCount(eventName));
    param.Set("Dx", basic().retention.GetCountDate());
    param.Set("Dy", basic().retention.GetCountDay());
    param.Set("cumulative_revenue", GetRevAllAd());
    if (!position.empty())
        param.Set("position", std::string(position));
    param.SetAll(serviceData().GetExtraParams(eventName));
}

void ServicesController::OnAdCounted(RevAdType adType, int countOfType)
{
    // Seven interstitials and three rewarded ads make 10, which sets off a purchase report. The
    // saturating sum stays at the limit of int instead of overflowing.
    const int countOfBoth = SaturatingAdd(GetEventCount(kShowFullAdEvent), GetEventCount(kShowRewardAdEvent));
    PushEventMilestoneAd(adType, countOfType);
    PushEventMilestoneAd(RevAdType::INTER_N_REWARD, countOfBoth);
    if (countOfBoth % kAdsPerSocialPurchase == 0)
        PushFBLogPurchase();
}

void ServicesController::PushEventMilestoneAd(RevAdType adType, int count)
{
    ServiceData& data = serviceData();
    for (const int milestone : m_DictListMilestoneAd[adType])
    {
        // Each milestone repeats at its multiples: a count of 20 sets off those of 5 and 10 but
        // not 15. A milestone must not be zero, as it is the divisor.
        if (count <= 0 || count % milestone != 0)
            continue;
        const std::string name = ServiceData::GetPrefixEvent(adType) + std::to_string(milestone);
        // Taken before SetValueToSumRevAd moves the mark; the other way round the amount would be
        // 0. Each milestone has its own mark, so two that fall due together can report different
        // amounts.
        const float revenue = data.GetValueToSumRevAd(adType, milestone);
        Log::Info("{0} valueToSum:{1}", name, revenue);
        Log::Info("{0} lastRev:{1}", name, data.GetDictMilestoneAd(adType)[milestone]);
        PushEvent(name, revenue);
        data.SetValueToSumRevAd(adType, milestone);
    }
}

// While the SDK is not ready the revenue stays unreported, so the next report covers it.
void ServicesController::PushFBLogPurchase()
{
    Platform::SocialSdk& sdk = Platform::SocialSdk::Get();
    // Tested before GetValueToSum is called, because that call moves the mark as it reads the
    // amount.
    if (sdk.isInitialized())
        sdk.LogPurchase(GetValueToSum(), "USD");
}

float ServicesController::GetValueToSum()
{
    // Earlier builds kept the mark outside the record.
    Platform::SettingsStore& settings = Platform::Settings();
    // Happens once: the old mark is copied into the record and its key deleted. If the key stayed,
    // it would overwrite the newer mark at the next report.
    if (settings.HasKey(LAST_TOTAL_REV))
    {
        serviceData().lastRevFBPurchase = settings.GetFloat(LAST_TOTAL_REV, 0.f);
        settings.DeleteKey(LAST_TOTAL_REV);
    }
    return serviceData().GetRevFBPurchaseValueToSum();
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& property)
{
    for (IAnalyticEvent* backEnd : BackEnds(m_Sdks))
        backEnd->SetUserProperty(name, property);
}

void ServicesController::PushCachedEvents()
{
    for (IAnalyticEvent* backEnd : BackEnds(m_Sdks))
        backEnd->PushCachedEvents();
}

int ServicesController::GetEventCount(std::string_view eventName)
{
    return basic().eventCount.GetCount(eventName);
}

float ServicesController::GetRevAllAd()
{
    return serviceData().revTotalAd;
}

void ServicesController::SetRevAllAd(float value)
{
    // Replaces the total alone. The sums by kind, the milestone thresholds and the marks keep
    // their values.
    serviceData().revTotalAd = value;
}

void ServicesController::SendATTAnalytic(const std::string& eventName)
{
    using namespace Platform;
    // Posts straight to the analytics host rather than through PushEvent, so the event is not
    // counted and reaches no back end. Nothing here waits for the reply.
    Http::Send(HttpRequest::PostForm(JoinUrl(servers().analyticsHost, "/sendAnalyticEvent.php"),
                                     {{"data[bundleId]", Application::identifier()},
                                      {"data[eventName]", eventName},
                                      {"data[deviceModel]", Device::model()},
                                      {"data[deviceVersion]", Device::operatingSystem()},
                                      {"data[appVersion]", Application::version()}}));
}

} // namespace Vexlo

/*
 * Adds up ad revenue and works out how much of it each analytics event should report. OnAdRevenue
 * books an ad under its kind and in the total, then sends the revenue milestones that are due to
 * the sink. The count milestones are driven from outside: the caller reads GetValueToSumRevAd,
 * then marks the event with SetValueToSumRevAd. Init has to follow loading, because it rebuilds
 * the thresholds from the saved marks.
 */
#include "core/services/service_data.h"

#include "core/prelude.h"
#include "services/analytics/adjust_analytic_event_config.h"

namespace Vexlo
{
namespace
{

// Holds pointers to members rather than values, so one static table serves any ServiceData object.
struct AdKind
{
    const char* eventPrefix;
    float ServiceData::* revenue;
    ServiceData::Marks ServiceData::* marks;
};

const AdKind& KindOf(RevAdType adType)
{
    // In the order of RevAdType.
    static constexpr std::array<AdKind, 4> kKinds{{
        {"rev_banner_", &ServiceData::revBannerAd, &ServiceData::dictMilestoneBanner},
        {"rev_inter_", &ServiceData::revInterAd, &ServiceData::dictMilestoneInter},
        {"rev_reward_", &ServiceData::revRewardAd, &ServiceData::dictMilestoneReward},
        {"rev_inter_n_reward_", &ServiceData::revInterNReward, &ServiceData::dictMilestoneRewardNInter},
    }};
    // The enum value is the index, so a new kind needs its row at the same position; a value past
    // the table makes at() throw.
    return kKinds.at(static_cast<size_t>(adType));
}

std::vector<RevMilestone> DefaultRevMilestones()
{
    return {{"rev_all_ad_1_cent", 0.01f},
            {"rev_all_ad_5_cent", 0.05f},
            {"rev_all_ad_10_cent", 0.1f},
            {"rev_all_ad_50_cent", 0.5f},
            {"rev_all_ad_100_cent", 1.f}};
}

void AddTo(float& sum, float revenue, std::string_view label)
{
    sum += revenue;
    Log::Info("{}:{}", label, sum);
}

} // namespace

void ServiceData::Init(const AdjustAnalyticEventConfig* eventConfig, EventSink sink)
{
    InitRevMilestone(eventConfig);
    m_Sink = std::move(sink);
}

void ServiceData::InitRevMilestone(const AdjustAnalyticEventConfig* eventConfig)
{
    ListRevMilestones = eventConfig ? eventConfig->GetListRevAllAdCentMilestone() : DefaultRevMilestones();
    // A step without a saved mark gets 0 and starts at its first multiple. A step of 0.05 with a
    // mark of 0.12 resumes at 0.15.
    for (RevMilestone& milestone : ListRevMilestones)
        milestone.InitRev(dictMilestoneCentRev[milestone.step]);
}

void ServiceData::RecordVersion(std::string_view version, Platform::DateTime today)
{
    // A missing version and an empty one both count as a first run.
    const bool isFirstRun = firstVersion.value_or("").empty();
    if (isFirstRun)
    {
        firstVersion = version;
        installTime = today.ToShortDate();
    }
    if (isFirstRun || currentVersion != version)
    {
        currentVersion = version;
        updateTime = today.ToShortDate();
    }
}

void ServiceData::OnAdRevenue(AdsEnum adType, float revenue)
{
    AddToKind(adType, revenue);
    AddTo(revTotalAd, revenue, "Total Rev");
    for (RevMilestone& milestone : ListRevMilestones)
    {
        // One ad can reach several milestones: with the default steps, a total going from 0.04 to
        // 0.12 sets off those of 0.01, 0.05 and 0.1.
        if (!milestone.IsEnoughRev(revTotalAd))
            continue;
        // Swaps in the new mark and keeps the old one for the amount: a mark of 0.12 and a total
        // of 0.17 report 0.05.
        const float lastRev = std::exchange(dictMilestoneCentRev[milestone.step], revTotalAd);
        SafeInvoke(m_Sink, milestone.eventName, milestone.RaiseRev(revTotalAd, lastRev), AnalyticParams());
    }
}

void ServiceData::AddToKind(AdsEnum adType, float revenue)
{
    if (adType == AdsEnum::BANNER_TOP || adType == AdsEnum::BANNER_BOTTOM)
        AddTo(revBannerAd, revenue, "Rev Banner");
    if (adType == AdsEnum::INTERSTITIAL)
        AddTo(revInterAd, revenue, "Rev Inter");
    if (adType == AdsEnum::REWARD)
        AddTo(revRewardAd, revenue, "Rev Reward");
    // Interstitials and rewarded ads are booked twice, under their own kind and in this joint sum.
    if (adType == AdsEnum::INTERSTITIAL || adType == AdsEnum::REWARD)
        AddTo(revInterNReward, revenue, "Rev Reward & Inter");
}

std::string ServiceData::GetPrefixEvent(RevAdType adType)
{
    return KindOf(adType).eventPrefix;
}

float ServiceData::GetRevAd(RevAdType adType) const
{
    return this->*KindOf(adType).revenue;
}

ServiceData::Marks& ServiceData::GetDictMilestoneAd(RevAdType adType)
{
    return this->*KindOf(adType).marks;
}

float ServiceData::GetValueToSumRevAd(RevAdType adType, int milestone)
{
    // A milestone without a mark gets one of 0, so its first event reports all the revenue of that
    // kind so far.
    return GetRevAd(adType) - GetDictMilestoneAd(adType)[milestone];
}

void ServiceData::SetValueToSumRevAd(RevAdType adType, int milestone)
{
    GetDictMilestoneAd(adType)[milestone] = GetRevAd(adType);
}

float ServiceData::GetRevFBPurchaseValueToSum()
{
    Log::Info("Last Rev For Purchase:{}", lastRevFBPurchase);
    const float amount = revTotalAd - std::exchange(lastRevFBPurchase, revTotalAd);
    Log::Info("Value to sum purchase:{}", amount);
    return amount;
}

void ServiceData::SetDictEventParam(const std::string& eventName, ParamProvider provider)
{
    // Empty providers are turned away because GetExtraParams calls whatever it finds.
    if (provider)
        m_DictEventParam[eventName] = std::move(provider);
}

AnalyticParams ServiceData::GetExtraParams(const std::string& eventName) const
{
    const auto provider = m_DictEventParam.find(eventName);
    return provider == m_DictEventParam.end() ? AnalyticParams() : provider->second();
}

} // namespace Vexlo

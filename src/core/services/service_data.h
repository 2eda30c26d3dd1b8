#pragma once

#include "core/services/interfaces/ads_service.h"
#include "core/services/interfaces/analytic_service.h"
#include "core/services/interfaces/time_service.h"
#include "core/services/rev_milestone.h"

#include <map>
#include <optional>

namespace Vexlo
{

// The hub's saved record: the ad switches, the install's history and the ad revenue, in US dollars.
// The field names are the save format: never rename one.
struct ServiceData
{
    // For each milestone, the revenue at its last event.
    using Marks = std::map<int, float>;
    using ParamProvider = std::function<AnalyticParams()>;

    bool isNoAds = false;                  // No banner and no interstitials.
    bool isNoAdsReward = false;            // Rewards are granted without an ad.
    bool isInterFallbackForReward = false; // An interstitial may stand in for a rewarded ad that is not loaded.
    TimeCheckType timeCheckType = TimeCheckType::AllOffline;
    std::optional<std::string> firstVersion;
    std::optional<std::string> currentVersion;
    std::optional<std::string> installTime;
    std::optional<std::string> updateTime;
    std::optional<std::string> firebasePseudoId;
    float revTotalAd = 0.f;
    float revInterAd = 0.f;
    Marks dictMilestoneInter;
    float revRewardAd = 0.f;
    Marks dictMilestoneReward;
    float revBannerAd = 0.f;
    Marks dictMilestoneBanner;
    float revInterNReward = 0.f;
    Marks dictMilestoneRewardNInter;
    float lastRevFBPurchase = 0.f;               // The total at the last purchase report to the social SDK.
    std::map<float, float> dictMilestoneCentRev; // By the step of each revenue milestone.
    std::vector<RevMilestone> ListRevMilestones; // Rebuilt at every load.

    RECORD(ServiceData, isNoAds, isNoAdsReward, isInterFallbackForReward, timeCheckType, firstVersion, currentVersion,
           installTime, updateTime, firebasePseudoId, revTotalAd, revInterAd, dictMilestoneInter, revRewardAd,
           dictMilestoneReward, revBannerAd, dictMilestoneBanner, revInterNReward, dictMilestoneRewardNInter,
           lastRevFBPurchase, dictMilestoneCentRev, ListRevMilestones)

    // After loading. Without an event table the default revenue milestones are used.
    void Init(const AdjustAnalyticEventConfig* eventConfig, EventSink sink);
    void InitRevMilestone(const AdjustAnalyticEventConfig* eventConfig);
    // Notes the first version and every change of version, with the day.
    void RecordVersion(std::string_view version, Platform::DateTime today);

    // Books one paid ad, and pushes the revenue milestones that the total reaches.
    void OnAdRevenue(AdsEnum adType, float revenue);

    static std::string GetPrefixEvent(RevAdType adType);
    float GetRevAd(RevAdType adType) const;
    Marks& GetDictMilestoneAd(RevAdType adType);
    // The revenue since the count milestone's last event, and the marking of a new one.
    float GetValueToSumRevAd(RevAdType adType, int milestone);
    void SetValueToSumRevAd(RevAdType adType, int milestone);
    // The revenue since the last call.
    float GetRevFBPurchaseValueToSum();

    // Extra parameters for every event of one name.
    void SetDictEventParam(const std::string& eventName, ParamProvider provider);
    AnalyticParams GetExtraParams(const std::string& eventName) const;

private:
    void AddToKind(AdsEnum adType, float revenue);

    EventSink m_Sink;
    std::map<std::string, ParamProvider> m_DictEventParam;
};

} // namespace Vexlo

/*
 * Takes the revenue of one paid ad impression and passes it to three receivers in turn: the
 * callback that books it, the event sink and the attribution SDK. The ad unit's id decides both
 * the kind under which it is booked and the name of its event, by comparison with the configured
 * ids. Nothing here keeps state, and the amount goes on in US dollars without conversion.
 */
#include "platform/sdk/attribution_sdk.h"
#include "services/ads/applovin_module.h"

namespace Vexlo
{
namespace
{

using Platform::AdInfo;
using Platform::MediationSdk;

constexpr const char* kCurrency = "USD";

void LogImpression(const std::string& adUnitId, const AdInfo& adInfo)
{
    Log::Warning("Ads Revenue Event:{}", adUnitId);
    Log::Warning("rev:{}", adInfo.revenue);
    Log::Warning("country code:{}", MediationSdk::Get().countryCode());
    Log::Warning("network name:{}", adInfo.networkName);
    Log::Warning("ad unit identifier:{}", adInfo.adUnitId);
    Log::Warning("placement:{}", adInfo.placement);
}

} // namespace

// The books come first, so that the events' running total includes this impression.
void ApplovinModule::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) const
{
    LogImpression(adUnitId, adInfo);
    SafeInvoke(onAdRevenueAction, RevenueKind(adUnitId), static_cast<float>(adInfo.revenue));
    // PushRevenueEvents calls the sink without testing it, so this check has to stay in front of
    // it. The attribution report below does not depend on a sink.
    if (pushEventAction)
        PushRevenueEvents(adUnitId, adInfo);
    AdjustTrackAdRevenue(adInfo);
}

std::string ApplovinModule::EventName(const std::string& adUnitId) const
{
    if (adUnitId == m_Config.bannerID)
        return "rev_banner_ad";
    if (adUnitId == m_Config.interstitialID)
        return "rev_full_ad";
    // An id that matches none of the three is still reported, under the plain name "rev".
    return adUnitId == m_Config.rewardID ? "rev_reward_ad" : "rev";
}

AdsEnum ApplovinModule::RevenueKind(const std::string& adUnitId) const
{
    if (adUnitId == m_Config.interstitialID)
        return AdsEnum::INTERSTITIAL;
    // Here an id that matches neither full-screen unit is booked as a banner, so the banner's own
    // id needs no comparison.
    return adUnitId == m_Config.rewardID ? AdsEnum::REWARD : AdsEnum::BANNER_BOTTOM;
}

void ApplovinModule::PushRevenueEvents(const std::string& adUnitId, const AdInfo& adInfo) const
{
    // One impression makes three events with the same value, so adding up different event names
    // counts money repeatedly. A banner impression of 0.002 gives "rev_banner_ad", "rev_all_ad"
    // with "rev_banner_ad" as its ad_type, and "ad_impression", each worth 0.002.
    const std::string formatEvent = EventName(adUnitId);
    const auto value = static_cast<float>(adInfo.revenue);
    pushEventAction(formatEvent, value,
                    {{"revenue", adInfo.revenue}, {"ad_unit_id", adUnitId}, {"network_name", adInfo.networkName}});
    pushEventAction("rev_all_ad", value, {{"ad_type", formatEvent}, {"network_name", adInfo.networkName}});
    pushEventAction("ad_impression", value,
                    {{"ad_platform", MediationSdk::Get().platformName()},
                     {"ad_source", adInfo.networkName},
                     {"ad_unit_name", adInfo.adUnitId},
                     {"ad_format", adInfo.adFormat},
                     {"value", adInfo.revenue},
                     {"currency", kCurrency}});
}

void ApplovinModule::AdjustTrackAdRevenue(const AdInfo& adInfo)
{
    Log::Warning("Attribution ad revenue: {} {} {} {}", adInfo.revenue, kCurrency, adInfo.networkName, adInfo.adUnitId);
    Platform::AttributionSdk::Get().TrackAdRevenue({.source = MediationSdk::Get().attributionSource(),
                                                    .revenue = {adInfo.revenue, kCurrency},
                                                    .network = adInfo.networkName,
                                                    .unit = adInfo.adUnitId,
                                                    .placement = adInfo.placement});
}

} // namespace Vexlo

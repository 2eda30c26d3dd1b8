/*
 * Gathers the services' settings and answers the questions about them that need a choice. `Load`
 * reads the main record first, then fills in the parts that come from other files, the keys and
 * the purchase table. The A/B methods depend on `isVersionByPlatform` and `platform`, while the ad
 * waterfall is sorted at its first request and kept.
 */
#include "core/services/services_config.h"

#include "core/config/keys.h"
#include "core/text/parse.h"
#include "engine/records/asset.h"
#include "services/analytics/adjust_analytic_event_config.h"
#include "services/purchase/iap_config.h"

namespace Vexlo
{

ServicesConfig ServicesConfig::Load()
{
    using Engine::LoadAsset;
    // Must come first, because it creates the object whose members the next lines replace.
    auto config = LoadAsset<ServicesConfig>("config/services.json");
    config.abTestConfigs = LoadAsset<std::vector<ABTestConfig>>("config/ab_tests.json");
    config.adjustEventConfig = LoadAsset<std::shared_ptr<AdjustAnalyticEventConfig>>("config/analytics_events.json");
    config.remoteConfigResource = LoadAsset<RemoteConfigResource>("config/remote_keys.json");
    config.adjustConfig = {keys().attributionTokenAndroid, keys().attributionTokenIos};
    config.IapConfig = Vexlo::IapConfig::Shipped();
    return config;
}

const VersionConfig& ServicesConfig::GetPlatformVersion(std::string_view platformName) const
{
    return EqualsIgnoreCase(platformName, "ios") ? versionIOS : versionAndroid;
}

void ServicesConfig::SetActiveAbByVersion()
{
    if (!isVersionByPlatform)
        return;
    // Rewrites every flag, so a version that names no listed test leaves them all inactive.
    for (ABTestConfig& test : abTestConfigs)
        test.IsActive = test.KeyName == GetPlatformVersion().abTest;
}

std::vector<ABTestConfig> ServicesConfig::GetListAbTestConfig() const
{
    std::vector<ABTestConfig> tests = abTestConfigs;
    if (isVersionByPlatform)
        std::erase_if(tests, [this](const ABTestConfig& test) { return !test.IsPlatform(platform); });
    return tests;
}

std::vector<RemoteConfigData> ServicesConfig::GetRemoteConfigs(bool isClear)
{
    return remoteConfigResource.GetAllListConfigData(isClear);
}

const std::vector<EcpmAdConfig>& ServicesConfig::GetEcpmAdsWaterfall()
{
    if (m_EcpmAdsWaterfall.empty())
    {
        // Sorts `EcpmAds` itself, highest first: 2, 5, 3 becomes 5, 2, 3 and then 5, 3, 2. Later
        // changes to `EcpmAds` don't reach a filled waterfall.
        for (size_t i = 0; i < EcpmAds.size(); ++i)
            for (size_t j = i + 1; j < EcpmAds.size(); ++j)
                if (EcpmAds[i].Ecpm < EcpmAds[j].Ecpm)
                    std::swap(EcpmAds[i], EcpmAds[j]);
        m_EcpmAdsWaterfall = EcpmAds;
    }
    return m_EcpmAdsWaterfall;
}

} // namespace Vexlo

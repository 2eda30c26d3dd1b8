#pragma once

#include "core/config/base_config.h"
#include "services/remote/remote_config_data.h"

#include <vector>

namespace Vexlo
{

// The remote keys that the game reads into its features, from config/remote_keys.json.
struct RemoteConfigResource : BaseConfig
{
    // The keys below, in order. The list is kept between calls unless it is cleared.
    const std::vector<RemoteConfigData>& GetAllListConfigData(bool isNeedClear);

    RemoteConfigData timeDelayFullAds; // Whole seconds between two interstitials.
    RemoteConfigData raAddLife;        // Lives for a rewarded ad; 0 withdraws the offer.
    RemoteConfigData raContinue;       // JSON of `ReviveConfig`.
    RemoteConfigData raBuyPowerUp;     // "True" offers helpers and boosters for a rewarded ad.
    RemoteConfigData raCoinShopConfig; // JSON of `RewardCoinConfig`.

    RECORD(RemoteConfigResource, timeDelayFullAds, raAddLife, raContinue, raBuyPowerUp, raCoinShopConfig)

    void Validate() const;

private:
    std::vector<RemoteConfigData> m_ListData;
};

} // namespace Vexlo

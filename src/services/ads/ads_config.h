#pragma once

#include "engine/records/record.h"
#include "platform/application.h"

#include <string>

namespace Vexlo
{

// An advertising service's ids on one platform. A format whose id is empty is not offered.
struct AdsPlatformConfig
{
    std::string appID;
    std::string interstitialID;
    std::string bannerID;
    std::string rewardID;

    RECORD(AdsPlatformConfig, appID, interstitialID, bannerID, rewardID)
};

struct OguryAdsPlatformConfig : AdsPlatformConfig
{
    std::string thumbnailID;

    DERIVED_RECORD(OguryAdsPlatformConfig, AdsPlatformConfig, thumbnailID)
};

template <class Ids>
struct PerPlatform
{
    Ids& current() { return Platform::Application::isAndroid() ? android : ios; }
    const Ids& current() const { return Platform::Application::isAndroid() ? android : ios; }

    Ids android;
    Ids ios;

    RECORD(PerPlatform, android, ios)
};

using AdsConfig = PerPlatform<AdsPlatformConfig>;
using AmazonConfig = PerPlatform<AdsPlatformConfig>;
using OguryAdsConfig = PerPlatform<OguryAdsPlatformConfig>;

struct EcpmAdConfig
{
    AdsConfig Config;
    double Ecpm = 0.0; // Expected revenue per thousand views.

    RECORD(EcpmAdConfig, Config, Ecpm)
};

} // namespace Vexlo

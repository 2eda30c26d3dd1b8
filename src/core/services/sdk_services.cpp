/*
 * Constructs the services that sit on top of the SDKs and hands each its share of the
 * configuration. Members are built in the order the header declares them, and some keep to that
 * order for a reason: score is given leaderBoard, while firebaseAnalytic and dataRemote are given
 * setUpFirebase. Moving a declaration can therefore pass on an object that is not yet built.
 */
#include "core/services/sdk_services.h"

#include "core/services/basic_services.h"
#include "core/services/mocks/ads_mock.h"
#include "core/services/mocks/in_app_purchase_mock.h"
#include "core/services/mocks/set_up_sdk_mock.h"
#include "core/services/services_config.h"
#include "services/analytics/adjust_analytic_event_config.h"

namespace Vexlo
{
namespace
{

using Routing = AdjustAnalyticEventConfig::PlatformParam;

// The flag is a pointer to a member, so one helper serves both routing switches. Without an event
// table the list is empty.
std::vector<std::string> EventsWith(const ServicesConfig& config, bool Routing::* flag, bool value)
{
    return config.adjustEventConfig ? config.adjustEventConfig->NamesWith(flag, value) : std::vector<std::string>();
}

} // namespace

SdkServices::SdkServices(BasicServices& basic, ServicesConfig& config)
    : setUpFacebook(std::make_unique<SetUpSdkMock>()), ads(std::make_unique<AdsMock>(false)),
      score(*basic.dataSecure, leaderBoard), abTest(basic.dataNormal, config.abTestConfigs),
      firebaseAnalytic(setUpFirebase, EventsWith(config, &Routing::isPushEventFirebase, false)),
      dataRemote(basic.json, setUpFirebase, basic.dataNormal, config.isTestRemoteConfig, config.GetRemoteConfigs(true),
                 config.remoteConfigTimeout),
      iap(std::make_unique<InAppPurchaseMock>(*basic.dataSecure))
{
    Log::Warning("Firebase Analytic SDK Version: {}", config.firebaseSDKVersion);
    Log::Warning("Firebase Remote Config SDK Version: {}", config.firebaseRemoteSDKVersion);
    if (config.adjustEventConfig)
        adjustAnalytic.DictEvent = config.adjustEventConfig->GetDictEvent();
    adjustAnalytic.SetListEventRev(EventsWith(config, &Routing::isAdjustRev, true));
}

} // namespace Vexlo

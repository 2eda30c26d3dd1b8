#pragma once

#include "core/services/interfaces/ads_service.h"
#include "core/services/interfaces/purchase_service.h"
#include "core/services/mocks/analytic_event_mock.h"
#include "core/services/mocks/leader_board_mock.h"
#include "core/services/mocks/login_mock.h"
#include "core/services/modules/firebase_remote_config_module.h"
#include "services/ab_test/analytic_ab_test_module.h"
#include "services/analytics/adjust_analytic_module.h"
#include "services/analytics/fb_analytic_event.h"
#include "services/analytics/firebase_analytic_module.h"
#include "services/score/score_module.h"
#include "services/sdk/set_up_firebase_module.h"

namespace Vexlo
{

struct BasicServices;
struct ServicesConfig;

// The services that the hub builds when it wakes, in that order; none has been started. Only the hub includes this.
// Those behind a pointer begin as mocks and are replaced later.
struct SdkServices
{
    SdkServices(BasicServices& basic, ServicesConfig& config);

    std::unique_ptr<ISetUpSdkService> setUpFacebook;
    SetUpFirebaseModule setUpFirebase;
    std::unique_ptr<IAdsService> ads;
    LoginMock login;
    LeaderBoardMock leaderBoard;
    ScoreModule score;
    AnalyticABTestModule abTest;
    AnalyticEventMock mockAnalytic;
    FBAnalyticEvent fbAnalytic;
    FirebaseAnalyticModule firebaseAnalytic;
    FirebaseRemoteConfigModule dataRemote;
    AdjustAnalyticModule adjustAnalytic;
    std::unique_ptr<IInAppPurchaseService> iap;

    // Every fan-out follows this order.
    const std::array<IAnalyticEvent*, 4> analytics{&mockAnalytic, &fbAnalytic, &firebaseAnalytic, &adjustAnalytic};
};

} // namespace Vexlo

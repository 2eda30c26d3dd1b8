/*
 * Hands out the hub's services through their interfaces, from two groups. Each accessor goes
 * through basic() or sdks(), which call Init first. The basic group can be used from then on,
 * while the SDK group may still be absent, and asking for it then throws.
 */
#include "core/services/services_controller.h"

#include "core/services/basic_services.h"
#include "core/services/sdk_services.h"

namespace Vexlo
{

BasicServices& ServicesController::basic()
{
    Init();
    return *m_Basic;
}

SdkServices& ServicesController::sdks()
{
    Init();
    // Init alone does not promise this group. Code that has to work earlier tests m_Sdks itself,
    // as the analytics fan-out does.
    if (!m_Sdks)
        throw std::logic_error("This service does not exist until the services hub has woken");
    return *m_Sdks;
}

IJsonService& ServicesController::Json()
{
    return basic().json;
}

ITimeService& ServicesController::Time()
{
    return basic().time;
}

IDataService& ServicesController::DataNormal()
{
    return basic().dataNormal;
}

IDataService& ServicesController::DataSecure()
{
    return *basic().dataSecure;
}

IUserLocation& ServicesController::Location()
{
    return basic().location;
}

ITimeServer& ServicesController::TimeServer()
{
    return basic().timeServer;
}

ServiceData& ServicesController::serviceData()
{
    return *basic().serviceData;
}

IDataService& ServicesController::DataRemote()
{
    return sdks().dataRemote;
}

IAdsService& ServicesController::Ads()
{
    // SetAds replaces this object, so fetch it anew for each use rather than keep the reference.
    return *sdks().ads;
}

IInAppPurchaseService& ServicesController::IAP()
{
    return *sdks().iap;
}

ILeaderBoardService& ServicesController::LeaderBoard()
{
    return sdks().leaderBoard;
}

IScoreService& ServicesController::Score()
{
    return sdks().score;
}

IAnalyticABTestService& ServicesController::ABTest()
{
    return sdks().abTest;
}

ILoginService& ServicesController::Login()
{
    return sdks().login;
}

} // namespace Vexlo

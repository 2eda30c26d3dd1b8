#pragma once

#include "core/services/analytic_save_data.h"
#include "core/services/modules/event_count_module.h"
#include "core/services/modules/retention_module.h"
#include "core/services/modules/time_module.h"
#include "core/services/modules/time_server_module.h"
#include "core/services/modules/user_location_ip.h"
#include "core/services/service_data.h"
#include "core/storage/player_prefs_module.h"

namespace Vexlo
{

// The hub's modules that need no SDK, in the order they are built. Only the hub includes this.
struct BasicServices
{
    explicit BasicServices(Component& hub);

    JsonTextModule json;
    TimeModule time;
    PlayerPrefsModule dataNormal{json};
    std::unique_ptr<IDataService> dataSecure;
    UserLocationIP location;
    TimeServerModule timeServer;
    EventCountModule eventCount{dataNormal};
    RetentionModule retention{dataNormal, timeServer};
    std::shared_ptr<ServiceData> serviceData;
    std::shared_ptr<AnalyticSaveData> analyticSaveData;
};

} // namespace Vexlo

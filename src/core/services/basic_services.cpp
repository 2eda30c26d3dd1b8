/*
 * Builds the hub's basic modules and reads the two saved records from the secure store.
 */
#include "core/services/basic_services.h"

#include "core/services/services_controller.h"
#include "core/storage/secure_player_prefs_module.h"

namespace Vexlo
{
namespace
{

std::unique_ptr<IDataService> MakeSecureStore(const IJsonService& json)
{
    if (Platform::Application::isEditor())
        return std::make_unique<SecurePlayerPrefsUtilModule>(json);
    return std::make_unique<SecurePlayerPrefsModule>(json);
}

} // namespace

// Members are built in the order of their declaration, not of this list: `json` comes first
// because the stores take it, and `dataSecure` has to exist before the records are read.
BasicServices::BasicServices(Component& hub)
    : dataSecure(MakeSecureStore(json)), location(hub, json), timeServer(hub),
      serviceData(dataSecure->GetObject(ServicesController::SERVICE_DATA_KEY, std::make_shared<ServiceData>())),
      analyticSaveData(dataSecure->GetObject(AnalyticSaveData::kStoreKey, std::make_shared<AnalyticSaveData>()))
{}

} // namespace Vexlo

/*
 * Builds switches on the integer calls of the derived stores.
 */
#include "core/storage/local_data_service.h"

#include "platform/settings/settings_store.h"

namespace Vexlo
{

void LocalDataService::SetBool(std::string_view key, bool value)
{
    SetInt(key, value ? 1 : 0);
}

bool LocalDataService::GetBool(std::string_view key, bool defaultValue) const
{
    // SetBool writes only 1 and 0, which leaves -1 free to mean absent.
    constexpr int kAbsent = -1;
    const int stored = GetInt(key, kAbsent);
    return stored == kAbsent ? defaultValue : stored != 0;
}

bool LocalDataService::Save()
{
    return Platform::Settings().Save();
}

} // namespace Vexlo

/*
 * Looks up a stored identifier by name and, when the value is empty, creates one and saves it
 * before returning it.
 */
#include "platform/sdk/install_id.h"

#include "platform/random.h"
#include "platform/settings/settings_store.h"

namespace Platform
{

std::string InstallId(std::string_view name)
{
    const std::string key = "StandIn." + std::string(name);
    if (Settings().GetString(key).empty())
    {
        Settings().SetString(key, Random::NewUuid());
        Settings().Save();
    }
    return Settings().GetString(key);
}

} // namespace Platform

/*
 * Walks the fields of the record, to list its keys and to check their names.
 */
#include "services/remote/remote_config_resource.h"

#include "engine/records/asset.h"

namespace Vexlo
{

const std::vector<RemoteConfigData>& RemoteConfigResource::GetAllListConfigData(bool isNeedClear)
{
    // The list holds copies, so a key changed after the first call shows up only once the list has
    // been cleared.
    if (isNeedClear)
        m_ListData.clear();
    if (m_ListData.empty())
        Engine::ForEachField(*this,
                             [this](std::string_view, const RemoteConfigData& key) { m_ListData.push_back(key); });
    return m_ListData;
}

void RemoteConfigResource::Validate() const
{
    Engine::ForEachField(*this, [](std::string_view name, const RemoteConfigData& key) {
        Engine::Require(!key.keyName.empty(), name, "is missing");
    });
}

} // namespace Vexlo

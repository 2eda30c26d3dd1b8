/*
 * Keeps one changeable record of server addresses per run, so a change made through servers()
 * reaches later callers.
 */
#include "core/config/servers.h"

#include "engine/records/asset.h"
#include "platform/run_state.h"

namespace Vexlo
{
namespace
{

struct ShippedServers
{
    Servers servers = Engine::LoadAsset<Servers>("config/servers.json");
};

} // namespace

Servers& servers()
{
    return Platform::RunState<ShippedServers>().servers;
}

} // namespace Vexlo

/*
 * Serves the advertising id from an install id, and throws while its configured behaviour
 * withholds it.
 */
#include "platform/sdk/advertising_id_stand_in.h"

#include "platform/clock.h"
#include "platform/run_state.h"
#include "platform/sdk/install_id.h"

#include <stdexcept>

namespace Platform
{

AdvertisingIdClient& AdvertisingIdClient::Get()
{
    return RunState<AdvertisingIdStandIn>();
}

std::string AdvertisingIdStandIn::ReadId()
{
    // With a delay of 3, reads throw until the clock reaches 3.
    if (read.outcome != StandInBehaviour::Outcome::Succeed || Clock::RealTime() < read.delay)
        throw std::runtime_error("The advertising id is not available");
    return InstallId("AdvertisingId");
}

} // namespace Platform

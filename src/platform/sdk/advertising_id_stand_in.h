#pragma once

#include "platform/sdk/advertising_id_client.h"
#include "platform/sdk/stand_in.h"

namespace Platform
{

// Makes a random id once per install.
class AdvertisingIdStandIn final : public AdvertisingIdClient
{
public:
    std::string ReadId() override;

    StandInBehaviour read; // A read cannot wait, so with a delay there is no id until the run is that old.
};

} // namespace Platform

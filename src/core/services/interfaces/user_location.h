#pragma once

#include "core/services/interfaces/callbacks.h"

#include <string>

namespace Vexlo
{

// Where the player is. Every text is empty until a request has succeeded.
class IUserLocation
{
public:
    virtual ~IUserLocation() = default;

    virtual void RequestInfo(ResultCallback callback) = 0;
    virtual std::string GetAddressInfo() const = 0;
    virtual std::string GetCountryName() const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual std::string GetRegion() const = 0;
    virtual bool IsRegionGDPR() const = 0;
    virtual bool IsHasInfo() const = 0;
};

} // namespace Vexlo

#pragma once

#include <string>

namespace Platform
{

class AdvertisingIdClient
{
public:
    static AdvertisingIdClient& Get();
    virtual ~AdvertisingIdClient() = default;

    // The device's advertising id. Throws std::runtime_error when it cannot be had.
    virtual std::string ReadId() = 0;
};

} // namespace Platform

#pragma once

#include "core/prelude.h"
#include "core/services/interfaces/user_location.h"
#include "engine/records/record.h"
#include "platform/http/http_message.h"

namespace Vexlo
{

class IJsonService;

// The reply of the geolocation service.
struct CountryInfoIP
{
    std::string ipAddress;
    std::string countryCode;
    std::string countryName;
    std::string region;

    RECORD(CountryInfoIP, ipAddress, countryCode, countryName, region)
};

// Finds the country from the device's network address, and the region from the country.
class UserLocationIP : public IUserLocation
{
public:
    // The request runs on `coroutiner`, which must own this module.
    UserLocationIP(Component& coroutiner, const IJsonService& jsoner) : m_Coroutiner(coroutiner), m_Jsoner(jsoner) {}

    // The geolocation service, and the helper server's own look-up. Each is empty while its server is not set.
    static std::string REQUEST_INFO_URL();
    static std::string REQUEST_INFO_URL_2();

    void RequestInfo(ResultCallback callback) override;
    std::string GetAddressInfo() const override { return m_Info.ipAddress; }
    std::string GetCountryName() const override { return m_Info.countryName; }
    std::string GetCountryCode() const override { return m_Info.countryCode; }
    std::string GetRegion() const override;
    bool IsRegionGDPR() const override;
    bool IsHasInfo() const override { return m_IsHasInfo; }

private:
    Routine IERequestInfo(ResultCallback callback);
    bool ReadReply(const Platform::HttpResponse& reply);

    Component& m_Coroutiner;
    const IJsonService& m_Jsoner;
    CountryInfoIP m_Info;
    bool m_IsHasInfo = false;
};

} // namespace Vexlo

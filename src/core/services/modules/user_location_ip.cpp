/*
 * Asks a geolocation service for the device's country and maps the country code to a region with a
 * fixed table. RequestInfo starts a routine that waits for the reply, and ReadReply stores the
 * parsed record before the callback gets the result. The getters only read that record, so before
 * the first good reply they give empty strings.
 */
#include "core/services/modules/user_location_ip.h"

#include "core/config/servers.h"
#include "core/storage/json_service.h"
#include "core/text/parse.h"
#include "platform/application.h"
#include "platform/http/http.h"

namespace Vexlo
{
namespace
{

// The codes are two lower-case letters each, parted by exactly one space; HasCountry steps by that
// width.
struct Region
{
    std::string_view name;
    std::string_view countryCodes;
};

constexpr std::string_view kGdprRegion = "gdpr";

// The first region that has a country answers for it, so "europe" need not repeat the countries of "gdpr".
constexpr Region COUNTRY_REGION_DB[] = {
    {kGdprRegion, "ch ee cz at ie gr nl pt lv lt lu es it ro pl be fr bg dk hr de hu fi cy sk mt si se gb"},
    {"europe", "va ad is am al ge gi no ba by fo mc mk sm"},
    {"oceania", "ck pw tv na ki mh nu to nz au vu sb ws fj fm"},
    {"africa", "ao bf bi bj bw cf cg ci cm cv dj dz eg eh er et ga gh gm gn gq gw ke km lr ls ly "
               "ma mg ml mr mu mw mz na ne ng rw sc sd sl sn so st sz td tg tn tz ug za zm zw"},
    {"asia", "af am az bd bn bt cn ge hk id in jp kg kh kr kz la lk mm "
             "mn mo mv my np pg ph pk ru sg th tj tm tr tw ua uz vn"},
    {"north america", "ag ai aw bb bs bz ca cr cu dm do gd gp gt hn ht jm ky mq ms mx ni pa pr sv sx tt us vg vi"},
    {"south america", "ar bo br cl co ec fk gd gf gy pe py sr uy ve"},
    {"middle east", "ae bh il iq ir jo kw lb om qa sa sy ye"},
};

// Compares at offsets 0, 3, 6 and so on, so "ch ee cz" is tested as "ch", "ee", "cz". An empty
// code matches nothing, since each piece has two letters.
bool HasCountry(const Region& region, std::string_view code)
{
    constexpr size_t kCodeLength = 2;
    for (size_t start = 0; start < region.countryCodes.size(); start += kCodeLength + 1)
        if (region.countryCodes.substr(start, kCodeLength) == code)
            return true;
    return false;
}

} // namespace

std::string UserLocationIP::REQUEST_INFO_URL()
{
    return servers().locationUrl;
}

std::string UserLocationIP::REQUEST_INFO_URL_2()
{
    return Platform::JoinUrl(servers().helperHost, "/helper/get_country");
}

void UserLocationIP::RequestInfo(ResultCallback callback)
{
    m_Coroutiner.StartRoutine(IERequestInfo(std::move(callback)));
}

std::string UserLocationIP::GetRegion() const
{
    // The table is in lower case, so "DE" has to become "de" to match. Where a code is listed
    // twice the earlier row wins: "am" gives "europe", not "asia".
    const std::string code = ToLower(m_Info.countryCode);
    for (const Region& region : COUNTRY_REGION_DB)
        if (HasCountry(region, code))
            return std::string(region.name);
    return {};
}

bool UserLocationIP::IsRegionGDPR() const
{
    // The editor counts as inside the region without any reply. Elsewhere the answer is false
    // until a country is known.
    return Platform::Application::isEditor() || GetRegion() == kGdprRegion;
}

Routine UserLocationIP::IERequestInfo(ResultCallback callback)
{
    const Platform::HttpCall call = Platform::Http::Send(Platform::HttpRequest::Get(REQUEST_INFO_URL()));
    co_await Until([&call] { return call.isDone(); });
    SafeInvoke(callback, ReadReply(call.response()));
}

bool UserLocationIP::ReadReply(const Platform::HttpResponse& reply)
{
    if (!reply.isOk())
    {
        Log::Info("Error get location info: {}", reply.error);
        return false;
    }

    Log::Info("{}", reply.body);
    // Parsed into a local first, so a reply that cannot be read leaves the earlier record and flag
    // as they were.
    const auto info = m_Jsoner.FromJson<CountryInfoIP>(reply.body);
    if (!info)
        return false;
    m_Info = *info;
    m_IsHasInfo = true;
    return true;
}

} // namespace Vexlo

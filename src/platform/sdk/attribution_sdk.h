#pragma once

#include <optional>
#include <string>

namespace Platform
{

struct AttributionSettings
{
    std::string appToken;
    bool isSandbox = false;
    bool isLogSuppressed = false;
    bool tracksPreinstall = false;
    bool sendsInBackground = false;
    bool buffersEvents = false;
    bool opensDeferredDeepLinks = false;
};

struct Revenue
{
    double amount = 0;
    std::string currency = "USD";
};

struct AttributionEvent
{
    std::string token;
    std::optional<Revenue> revenue = {};
    std::string transactionId = {};
};

struct AttributionAdRevenue
{
    std::string source; // The mediation service that reports it.
    Revenue revenue;
    std::string network = {};
    std::string unit = {};
    std::string placement = {};
};

// Where this install came from.
struct Attribution
{
    std::string network;
    std::string campaign;
    std::string creative;
};

// The attribution service. It can be called at any time, and keeps what it is given until it has started.
class AttributionSdk
{
public:
    static AttributionSdk& Get();
    virtual ~AttributionSdk() = default;

    virtual void Start(const AttributionSettings& settings) = 0;
    virtual std::string version() const = 0;
    virtual std::string deviceId() const = 0; // Empty until it has started.
    virtual std::optional<Attribution> attribution() const = 0;

    virtual void TrackDataSharing(bool isEnabled) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
};

} // namespace Platform

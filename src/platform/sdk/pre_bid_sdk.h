#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{

struct PreBidSettings
{
    std::string appId;
    bool isTestMode = false;
    bool isLogging = false;
    bool usesGeolocation = false;
    std::vector<std::string> customMraidVersions;
    std::string adNetwork; // The service that carries the bids.
};

struct BidSlot
{
    std::string id;
    int width = 0;
    int height = 0;
    bool isVideo = false;
};

// A bid or an error, in the form in which the mediation service takes it as a local extra parameter.
struct BidAnswer
{
    std::string key;
    std::string value;
};

// A request is answered only for as long as someone holds it.
using BidRequest = std::shared_ptr<const BidSlot>;

// The partner that bids for an ad slot before the mediation service fills it. It answers later, on the main thread.
class PreBidSdk
{
public:
    static PreBidSdk& Get();
    virtual ~PreBidSdk() = default;

    virtual void Initialize(const PreBidSettings& settings) = 0;
    [[nodiscard]] virtual BidRequest RequestBid(BidSlot slot, std::function<void(const BidAnswer&)> onAnswer) = 0;
};

} // namespace Platform

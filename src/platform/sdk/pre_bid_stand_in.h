#pragma once

#include "platform/sdk/pre_bid_sdk.h"
#include "platform/sdk/stand_in.h"

namespace Platform
{

// Bids for every slot, once it has been initialised and while the device is online.
class PreBidStandIn final : public PreBidSdk
{
public:
    void Initialize(const PreBidSettings&) override { m_IsInitialized = true; }
    BidRequest RequestBid(BidSlot slot, std::function<void(const BidAnswer&)> onAnswer) override;

    StandInBehaviour bid{.delay = 0.1};

private:
    bool m_IsInitialized = false;
};

} // namespace Platform

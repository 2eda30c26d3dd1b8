/*
 * Answers a bid request with an error or with a bid that repeats the slot, such as "a 320x50" for
 * a slot "a" of that size. The caller's pointer keeps the request alive, and once it is released
 * the answer is dropped.
 */
#include "platform/sdk/pre_bid_stand_in.h"

#include "platform/device.h"
#include "platform/run_state.h"

#include <fmt/format.h>

namespace Platform
{

PreBidSdk& PreBidSdk::Get()
{
    return RunState<PreBidStandIn>();
}

BidRequest PreBidStandIn::RequestBid(BidSlot slot, std::function<void(const BidAnswer&)> onAnswer)
{
    BidRequest request = std::make_shared<BidSlot>(std::move(slot));
    bid.Answer([this, weak = std::weak_ptr(request), onAnswer](const SdkError& error) {
        // Locking keeps the slot valid even if onAnswer releases the caller's pointer. A shared
        // pointer in the capture would keep the request alive by itself.
        const BidRequest held = weak.lock();
        if (!held)
            return;
        if (error || !m_IsInitialized || !Device::isOnline())
            onAnswer({"pre_bid_error", error.value_or("The partner cannot be reached")});
        else
            onAnswer({"pre_bid_response", fmt::format("{} {}x{}", held->id, held->width, held->height)});
    });
    return request;
}

} // namespace Platform

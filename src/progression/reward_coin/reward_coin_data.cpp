/*
 * Changes the day's record and then raises the matching event, so that listeners read the new
 * values.
 */
#include "progression/reward_coin/reward_coin_data.h"

#include "core/events/event_dispatcher.h"
#include "core/player/counts.h"

namespace Vexlo
{

// Assigns over the record in place, so shared pointers to it stay valid. The field initialisers
// run again, which sets both times to now.
void RewardCoinData::ResetDay()
{
    *this = {};
    EventDispatcher::RaiseEvent(EventList::RewardCoin::ON_DAY_RESET);
}

void RewardCoinData::OnClaim(std::int64_t nextTime)
{
    nextClaimTime = nextTime;
    isInTimer = true;
    countCollected = SaturatingAdd(countCollected, 1);
    EventDispatcher::RaiseEvent(EventList::RewardCoin::ON_REWARD_CLAIMED);
}

} // namespace Vexlo

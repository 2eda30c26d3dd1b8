/*
 * Keeps the changing parts of a shop page in step with the player's data, for both the tab and the
 * popup.
 */
#include "progression/shop/shop_shelves.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "progression/reward_coin/reward_coin_ui.h"

namespace Vexlo
{

void ShopShelves::RefreshTab() const
{
    noAdsPack->SetActive(!playerData().isNoAds);
    noAdsBonusPack->SetActive(!playerData().isNoAds);
    rewardCoinUI->UpdateShowState();
}

void ShopShelves::ListenForDayReset(Component& page) const
{
    // Registered under the page, which must be set up with its `rewardCoinUI` before the event
    // comes.
    EventDispatcher::RegisterListener(&page, EventList::RewardCoin::ON_DAY_RESET,
                                      [this] { rewardCoinUI->OnDayReset(); });
}

} // namespace Vexlo

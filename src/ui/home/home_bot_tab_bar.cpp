/*
 * Shows which home tab is open and sends taps back to the home screen. A tap does not change the
 * bar directly: it calls ScreenHome::RefreshUI, which in turn calls RefreshUI here, so the bar and
 * the visible tab change together. The shop badges follow the reward coin state, read afresh at
 * each RefreshUI and updated by three events in between.
 */
#include "ui/home/home_bot_tab_bar.h"

#include "core/events/event_dispatcher.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "progression/reward_coin/reward_coin_controller.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{

void HomeBotTabBar::Init()
{
    btnHomeOff->onClick.Add(this, &HomeBotTabBar::HomeBtnFunction);
    btnShopOff->onClick.Add(this, &HomeBotTabBar::ShopBtnFunction);

    namespace Events = EventList::RewardCoin;
    EventDispatcher::RegisterListener(this, Events::ON_DAY_RESET, &HomeBotTabBar::OnDayReset);
    EventDispatcher::RegisterListener(this, Events::ON_CLAIM_BECOME_AVAILABLE,
                                      &HomeBotTabBar::OnRewardCoinBecomeAvailable);
    EventDispatcher::RegisterListener(this, Events::ON_REWARD_CLAIMED, &HomeBotTabBar::OnRewardClaimed);
}

void HomeBotTabBar::RefreshUI(ScreenHomeTab tab)
{
    ToggleNotifications(rewardCoinController().IsCanClaim());
    // Each tab has an idle and a chosen face, of which one is active. The click handlers sit on
    // the idle faces, and for TabTheme both of these show.
    SetActive(imgHomeOn, tab == ScreenHomeTab::TabHome);
    SetActive(btnHomeOff, tab != ScreenHomeTab::TabHome);
    SetActive(imgShopOn, tab == ScreenHomeTab::TabIAPShop);
    SetActive(btnShopOff, tab != ScreenHomeTab::TabIAPShop);
}

void HomeBotTabBar::HomeBtnFunction()
{
    soundController().PlayClickBtnAudio();
    Pool::Get<ScreenHome>().RefreshUI(ScreenHomeTab::TabHome);
}

void HomeBotTabBar::ShopBtnFunction()
{
    soundController().PlayClickBtnAudio();
    Pool::Get<ScreenHome>().RefreshUI(ScreenHomeTab::TabIAPShop);
    services().PushEvent(TrackingEvent::ClickButton("homescreen_shop"));
}

void HomeBotTabBar::ToggleNotifications(bool activeState)
{
    for (const Ref<SceneObject>& badge : shopNotifications)
        badge->SetActive(activeState);
}

} // namespace Vexlo

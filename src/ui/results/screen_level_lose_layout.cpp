/*
 * Builds the lose screen: the coin counter and the strip of packs, then the popups. Each reason
 * gets a pair, a first popup and its confirmation, and both confirmations refer to the same
 * groupLevelFailed and the same strip. The strip and groupLevelFailed must be built before the
 * pairs, because BuildLosePair copies these references out of the screen.
 */
#include "gameplay/popups/group_level_failed.h"
#include "gameplay/popups/group_lose_reason.h"
#include "gameplay/popups/group_lose_reason_confirm.h"
#include "progression/shop/shop_strip.h"
#include "ui/counters/coin_counter_layout.h"
#include "ui/results/screen_level_lose.h"

namespace Vexlo
{

namespace
{

Ref<GroupLoseReason> BuildLosePair(ScreenLevelLose& screen, bool isByBomb)
{
    GroupLoseReason& first = BuildGroupLoseReason(screen.object(), isByBomb);
    first.groupLoseReasonConfirm = BuildGroupLoseReasonConfirm(screen.object(), isByBomb);
    first.groupLoseReasonConfirm->groupLevelFailed = screen.groupLevelFailed;
    first.groupLoseReasonConfirm->iapShopScroll = screen.iapShopScroll;
    return first;
}

} // namespace

ScreenLevelLose& BuildScreenLevelLose(SceneObject& parent)
{
    auto screen = Kit::Screen<ScreenLevelLose>(parent);
    Kit::FadeIn(*screen);
    screen->isHideAllOtherScreen = true;
    // One shade for the whole chain, so that it does not flicker between the popups or lie over the strip.
    Kit::Shade(screen);
    auto coins = BuildCoinCounter(screen).TopLeft(220, 84);

    screen->iapShopScroll = BuildShopStrip(screen, coins);
    // The strip lies 68 lower when the popup has its ad button.
    screen->shopYWithAds = -578;
    screen->shopYNoAds = -510;

    screen->groupLevelFailed = BuildGroupLevelFailed(screen);
    screen->groupLoseReasonTimeUp = BuildLosePair(*screen, false);
    // Taken from the first popup, so that the screen and the pair refer to the same confirmation.
    screen->groupLoseReasonConfirmTimeUp = screen->groupLoseReasonTimeUp->groupLoseReasonConfirm;
    screen->groupLoseReasonBoom = BuildLosePair(*screen, true);
    screen->groupLoseReasonConfirmBoom = screen->groupLoseReasonBoom->groupLoseReasonConfirm;
    return *screen;
}

} // namespace Vexlo

/*
 * Plays coin effects and hides offers that no longer apply once a purchase has gone through. The
 * no-ads and starter offers read the player's data in RefreshUI, which runs from their own success
 * callback and from a dispatcher event, so an offer also goes when it was bought elsewhere. None
 * of this grants goods: the purchase controller updates the player's data before it announces
 * success.
 */
#include "progression/shop/iap_packs.h"

#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "progression/shop/iap_utilities.h"
#include "progression/shop/offer_popups.h"
#include "ui/effects/ui_currency_effect.h"
#include "ui/home/screen_home.h"
#include "ui/home/tab_home.h"

namespace Vexlo
{

void IAPBundle::PurchaseSuccessCallback()
{
    IAPUtilities::PlayEffectResourcePack(ActiveID(), [this] { currencyEffect->PlayEffectOnly(EffectType::Gold); });
}

void IAPNoAds::OnCreate()
{
    EventDispatcher::RegisterListener(this, EventList::IAP::BUY_NO_ADS_SUCCESSFULLY, &IAPNoAds::RefreshUI);
}

void IAPNoAds::OnEnable()
{
    IAPPackage::OnEnable();
    RefreshUI();
}

void IAPNoAds::RefreshUI()
{
    if (playerData().isNoAds)
        SetActive(false);
}

void IAPNoAdsBonus::OnCreate()
{
    EventDispatcher::RegisterListener(this, EventList::IAP::BUY_NO_ADS_SUCCESSFULLY, &IAPNoAdsBonus::RefreshUI);
}

void IAPNoAdsBonus::RefreshUI()
{
    if (!playerData().isNoAds)
        return;
    SetActive(false);
    ui().HideScreen(ui().PopUpNoAds());
}

void IAPNoAdsBonus::PurchaseSuccessCallback()
{
    // The effect is started before RefreshUI, which deactivates this pack.
    IAPBundle::PurchaseSuccessCallback();
    RefreshUI();
    ui().ScreenHome().tabHome->ForceDisableBtnRemoveAds();
}

// The same offer may be open behind the shop popup in which it was bought.
void IAPStarterPack::OnCreate()
{
    EventDispatcher::RegisterListener(this, EventList::IAP::ON_BUY_STARTER_PACK, &IAPStarterPack::RefreshUI);
}

void IAPStarterPack::OnEnable()
{
    IAPBundle::OnEnable();
    RefreshUI();
}

void IAPStarterPack::RefreshUI()
{
    if (playerData().ownedStarterPack == 1)
        SetActive(false);
}

void IAPStarterPack::PurchaseSuccessCallback()
{
    IAPBundle::PurchaseSuccessCallback();
    RefreshUI();
    EventDispatcher::RaiseEvent(EventList::IAP::ON_BUY_STARTER_PACK);
}

void IAPPiggyBank::PurchaseSuccessCallback()
{
    // Starts without a look at the payouts, so the effect plays once whatever the catalogue lists
    // for the bank.
    currencyEffect->PlayEffectOnly(EffectType::Gold);
}

void IAPResourceHolder::OnEnable()
{
    // The two conditions are opposites, so one group is shown while the other is hidden.
    SetActive(groupItemWithBoosters, game().isHaveBooster);
    SetActive(groupItemNoBoosters, !game().isHaveBooster);
}

} // namespace Vexlo

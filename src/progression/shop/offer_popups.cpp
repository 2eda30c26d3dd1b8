#include "progression/shop/offer_popups.h"

#include "core/events/event_dispatcher.h"
#include "core/screens/ui_group.h"
#include "platform/clock.h"

namespace Vexlo
{
namespace
{

constexpr double kMinutesBetweenNoAdsOffers = 7;

} // namespace

void PopUpNoAds::OnHideClick()
{
    BasePopup::OnHideClick();
    nextShowTime = Platform::Clock::Now().AddMinutes(kMinutesBetweenNoAdsOffers).ticks();
}

void PopupPromotion::Show()
{
    BasePopup::Show();
    hasShowedThisSession = true;
}

void PopupPromotion::OnEnable()
{
    EventDispatcher::RegisterListener(this, EventList::IAP::ON_BUY_STARTER_PACK, &PopupPromotion::OnBuyStarterPack);
}

void PopupPromotion::OnDisable()
{
    EventDispatcher::UnregisterAll(this);
}

// Through the screen manager, so that the popup counts as hidden and the queue goes on.
void PopupPromotion::OnBuyStarterPack()
{
    ui().HideScreen(*this, false);
}

} // namespace Vexlo

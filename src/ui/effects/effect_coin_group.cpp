/*
 * Flies coin icons from one point to another, with a callback that adds the gold, and asks for a
 * save on completion. The tween id comes from this object, so a new effect first kills the one it
 * started before.
 */
#include "ui/effects/effect_coin_group.h"

#include "core/helpers/ui_extension.h"
#include "core/lifecycle/event_controller.h"
#include "ui/effects/icon_flight.h"

namespace Vexlo
{

std::string EffectCoinGroup::TWEEN_ID() const
{
    return UIExtension::GetTweenId(object(), "EffectCoin");
}

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber)
{
    Tween::Kill(TWEEN_ID());
    const auto pay = [this, addNumber] {
        if (actionAddGold)
            actionAddGold(addNumber);
    };
    const IconFlight flight{coinMoveFromT->position(), coinMoveToT->position(), coinNumber, spawnRadius, timeFly, pay};
    flight.Start(*this, m_ListCoin, coinPrefab, &object()).Id(TWEEN_ID()).OnComplete([] {
        EventController::RaiseEvent(EventList::SAVE_DATA);
    });
}

} // namespace Vexlo

/*
 * Reads and changes the currency counts through one lookup from type to field. A spend or a gain
 * writes the field first and announces it afterwards, so a listener that reads the record finds
 * the new count.
 */
#include "core/player/player_currency_data.h"

#include "core/events/event_dispatcher.h"
#include "core/events/observer.h"
#include "core/player/counts.h"

namespace Vexlo
{
namespace
{

// Null for a type that is no currency.
int PlayerCurrencyData::* CountOf(CurrencyType type)
{
    switch (type)
    {
    case CurrencyType::Coin:
        return &PlayerCurrencyData::numberGold;
    case CurrencyType::Star:
        return &PlayerCurrencyData::numberStar;
    case CurrencyType::Ball:
        return &PlayerCurrencyData::numberBall;
    case CurrencyType::Live:
        return &PlayerCurrencyData::numberLive;
    default:
        return nullptr;
    }
}

} // namespace

int PlayerCurrencyData::GetCurrencyCount(CurrencyType type) const
{
    const auto count = CountOf(type);
    return count ? this->*count : 0;
}

void PlayerCurrencyData::ConsumeCurrency(CurrencyType type, int number)
{
    // A type without a field changes no count, yet it is still announced, with a count of 0.
    if (const auto count = CountOf(type))
        SafeSubtractCurrency(this->*count, number);
    Announce(type, true);
}

void PlayerCurrencyData::AddCurrency(CurrencyType type, int number, bool isUpdateUI)
{
    if (const auto count = CountOf(type))
        this->*count = SaturatingAdd(this->*count, number);
    Announce(type, isUpdateUI);
}

void PlayerCurrencyData::SafeSubtractCurrency(int& number, int subtraction)
{
    number = Remainder(number, subtraction);
}

void PlayerCurrencyData::Announce(CurrencyType type, bool isUpdateUI) const
{
    // Coins notify the observers even when the caller wants no UI update; the flag holds back only
    // the event that carries the count.
    if (type == CurrencyType::Coin)
        Observer::Notify(EventList::GamePlay::GOLD_CHANGE);
    if (isUpdateUI)
        EventDispatcher::RaiseEvent(EventList::GamePlay::UPDATE_CURRENCY_UI,
                                    UpdateCurrencyUIData{GetCurrencyCount(type), type});
}

} // namespace Vexlo

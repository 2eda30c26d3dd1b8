#pragma once

#include "engine/records/record.h"

namespace Vexlo
{

enum class CurrencyType
{
    None,
    Coin,
    Star,
    Ball,
    Live
};
ENUM_NAMES(CurrencyType, None, Coin, Star, Ball, Live)

// The payload of UPDATE_CURRENCY_UI.
struct UpdateCurrencyUIData
{
    int number = 0; // The count after the change.
    CurrencyType currencyType = CurrencyType::None;
};

// The player's currencies. It never refuses a spend: callers check the price first.
struct PlayerCurrencyData
{
    int numberGold = 0;
    int numberLive = 0;
    int numberBall = 0;
    int numberStar = 0;
    RECORD(PlayerCurrencyData, numberGold, numberLive, numberBall, numberStar)

    int GetCurrencyCount(CurrencyType type) const;
    bool IsEnough(CurrencyType type, int number) const { return GetCurrencyCount(type) >= number; }
    void ConsumeCurrency(CurrencyType type, int number);
    void AddCurrency(CurrencyType type, int number, bool isUpdateUI);

    static void SafeSubtractCurrency(int& number, int subtraction);

private:
    void Announce(CurrencyType type, bool isUpdateUI) const;
};

} // namespace Vexlo

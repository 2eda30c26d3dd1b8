#pragma once

#include "engine/records/record.h"

namespace Vexlo
{

// The piggy bank's saved record.
struct PiggyBankSaveData
{
    int piggyBankCoin = 0;               // Banked, never above the capacity.
    int piggyBankCoinTotal = 0;          // Added since the last pay-out, not capped.
    int piggyBankCoinLastTime = 0;       // The total at the home tab's last look.
    bool piggyBankShowFirstTime = false; // The popup was shown at the unlock level.
    int piggyBankReturnHomeTime = 0;     // Visits to the home tab since the popup last showed by itself.
    RECORD(PiggyBankSaveData, piggyBankCoin, piggyBankCoinTotal, piggyBankCoinLastTime, piggyBankShowFirstTime,
           piggyBankReturnHomeTime)
};

} // namespace Vexlo

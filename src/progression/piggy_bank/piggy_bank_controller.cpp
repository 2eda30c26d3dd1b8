/*
 * Keeps the saved coin bank in step with play: a won level goes through `Deposit`, a visit to the
 * home tab decides whether the popup comes up unasked, and a purchase pays out and empties the
 * bank. Two tallies drive this. The capped `piggyBankCoin` is what gets paid, while the uncapped
 * total, compared with its copy from the previous visit, shows what is new.
 */
#include "progression/piggy_bank/piggy_bank_controller.h"

#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/modules/module_controller.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "progression/piggy_bank/piggy_bank_config.h"
#include "progression/piggy_bank/piggy_bank_home_button.h"
#include "ui/home/screen_home.h"
#include "ui/home/tab_home.h"

namespace Vexlo
{
namespace
{

constexpr int kVisitsBetweenReminders = 5;

const PiggyBankConfig& Rules()
{
    return *config().piggyBankConfig;
}

PiggyBankSaveData& Bank()
{
    return playerData().dataPiggyBank;
}

// True on the first look after a mark is crossed. With a mark of 1000, a last total of 900 and
// 1100 coins now it holds; once the visit has stored 1100 it no longer does.
bool HasJustReached(int coins)
{
    return Bank().piggyBankCoin >= coins && Bank().piggyBankCoinLastTime < coins;
}

} // namespace

void PiggyBankController::BehaviourStart()
{
    const auto addGold = [this](CheatCodeParam& entry) {
        Deposit(entry.IntInput());
        Pool::Get<ScreenHome>().tabHome->piggyBankHomeButton->UpdateUIEndGame();
    };
    ModuleController::cheatCode().AddCheatCodeButtonWithInput("Add Gold Piggy", {this, addGold},
                                                              {Rules().goldPiggyPerlevel});
}

bool PiggyBankController::IsUnlock() const
{
    return playerData().level >= Rules().unlockLevel;
}

bool PiggyBankController::IsMaxCoinEarned() const
{
    return Bank().piggyBankCoin >= Rules().capacity();
}

void PiggyBankController::UpdateCoinEndGame()
{
    Deposit(Rules().goldPiggyPerlevel);
}

// With room for 30 more, a deposit of 50 adds 30 to the coins but 50 to the total, so the total
// can pass the capacity.
void PiggyBankController::Deposit(int coins)
{
    PiggyBankSaveData& bank = Bank();
    bank.piggyBankCoin = std::min(SaturatingAdd(bank.piggyBankCoin, coins), Rules().capacity());
    bank.piggyBankCoinTotal = SaturatingAdd(bank.piggyBankCoinTotal, coins);
}

void PiggyBankController::ResetProcess()
{
    PiggyBankSaveData& bank = Bank();
    bank.piggyBankShowFirstTime = false;
    bank.piggyBankCoinTotal = 0;
    // The coins are paid before anyone hears of them: a listener that fails must not make the purchase look undone.
    Log::Guarded([&] { playerData().AddGold(std::exchange(bank.piggyBankCoin, 0)); });
    // By now the bank reads 0, so the home button redraws itself from an empty bank.
    Log::Guarded([] { EventDispatcher::RaiseEvent(EventList::PiggyBank::ON_PIGGY_BANK_RESET); });
}

bool PiggyBankController::NoteHomeVisit()
{
    PiggyBankSaveData& bank = Bank();
    bank.piggyBankReturnHomeTime = SaturatingAdd(bank.piggyBankReturnHomeTime, 1);

    const bool isIntroduction =
        playerData().level == Rules().unlockLevel && !std::exchange(bank.piggyBankShowFirstTime, true);
    // Worked out before the lines below overwrite the visit count and the last total, both of
    // which it reads. The count already includes this visit, so a full bank reminds on the fifth
    // one.
    const bool isReminder = !isIntroduction && IsReminderDue();
    if (isReminder)
        bank.piggyBankReturnHomeTime = 0;

    bank.piggyBankCoinLastTime = bank.piggyBankCoinTotal;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    return isIntroduction || isReminder;
}

bool PiggyBankController::IsReminderDue() const
{
    const PiggyBankSaveData& bank = Bank();
    if (IsMaxCoinEarned() && bank.piggyBankReturnHomeTime >= kVisitsBetweenReminders)
        return true;
    const bool hasChanged = bank.piggyBankCoinLastTime != bank.piggyBankCoinTotal;
    return hasChanged && (HasJustReached(Rules().forSaleFrom()) || HasJustReached(Rules().capacity()));
}

} // namespace Vexlo

/*
 * Creates the currency record at start if the player has none, leaves an existing one as it is,
 * and requests a save either way.
 */
#include "progression/currency/currency_controller.h"

#include "core/lifecycle/event_controller.h"
#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"

namespace Vexlo
{

void CurrencyController::BehaviourStart()
{
    // Comes first, so that the record exists before AddCheatCode reads the gold.
    InitData();
    AddCheatCode();
}

void CurrencyController::InitData()
{
    if (!playerData().currencyData)
        playerData().currencyData.emplace();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void CurrencyController::AddCheatCode()
{
    const auto setGold = [](CheatCodeParam& entry) { playerData().SetGold(entry.IntInput()); };
    ModuleController::cheatCode().AddCheatCodeButtonWithInput("Set Gold", {this, setGold}, {playerData().Gold()});
}

} // namespace Vexlo

/*
 * Creates the player's booster record from the configured free numbers when there is none yet.
 */
#include "progression/booster/booster_controller.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "engine/records/reflect.h"
#include "progression/booster/booster_config.h"

namespace Vexlo
{
namespace
{

BoosterData StartingStock()
{
    BoosterData stock;
    // Boosters without a config entry get no stock entry either, so later lookups for them return
    // null.
    for (BoosterId id : EnumValues<BoosterId>())
        if (const BoosterConfigModel* model = config().boosterConfig->GetBoosterConfigModelById(id))
            stock.boosterDataModels.push_back({.number = model->initFreeNumber, .boosterId = id});
    return stock;
}

} // namespace

bool BoosterController::IsSwitchedOn() const
{
    return game().isHaveBooster;
}

void BoosterController::InitData()
{
    // An existing record is left alone, otherwise the player's counts would fall back to the
    // starting numbers.
    if (!playerData().boosterData)
        playerData().boosterData = StartingStock();
}

} // namespace Vexlo

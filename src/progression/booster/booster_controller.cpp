#include "progression/booster/booster_controller.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/lifecycle/event_controller.h"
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
    for (BoosterId id : EnumValues<BoosterId>())
        if (const BoosterConfigModel* model = config().boosterConfig->GetBoosterConfigModelById(id))
            stock.boosterDataModels.push_back({.number = model->initFreeNumber, .boosterId = id});
    return stock;
}

} // namespace

void BoosterController::BehaviourStart()
{
    if (game().isHaveBooster)
        InitData();
}

void BoosterController::BehaviourUpdate(float)
{
    if (game().isHaveBooster && !playerData().boosterData)
        InitData();
}

void BoosterController::InitData()
{
    if (!playerData().boosterData)
        playerData().boosterData = StartingStock();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

} // namespace Vexlo

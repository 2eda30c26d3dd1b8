/*
 * Gives a player without helper data the configured starting number of each helper, then raises
 * the save event.
 */
#include "gameplay/helpers/helper_controller.h"

#include "core/config/game_config.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/player_secret.h"
#include "gameplay/config/game_play_config.h"

namespace Vexlo
{

void HelperController::BehaviourStart()
{
    // Tests for missing data and not for zero, so used-up helpers are not refilled.
    if (!playerData().helperData)
    {
        PlayerHelperData stock;
        for (HelperId id : kHelperIds)
            stock.SetHelperValue(id, config().gamePlayConfig->GetStartNumber(id));
        playerData().helperData = stock;
    }
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

} // namespace Vexlo

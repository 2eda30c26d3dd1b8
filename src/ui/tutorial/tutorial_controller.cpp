/*
 * Starts the tutorial that fits the player's level when a new game begins, and lets routines wait
 * for named events. Level 1 gets the start tutorial; other levels get a helper's tutorial if one
 * unlocks there and is not completed yet. OnEventRaise drives both: it handles NEW_GAME first,
 * then ends the wait stored under the raised event's name.
 */
#include "ui/tutorial/tutorial_controller.h"

#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/level/level_controller.h"
#include "ui/in_game/screen_in_game.h"

namespace Vexlo
{

void TutorialController::OnNewGame()
{
    ScreenInGame& screen = ui().ScreenInGame();
    const int level = playerData().level;
    if (level == 1)
        return screen.OnStartTutorial(gamePlay().levelController->GetHolePlayer().object());

    screen.DeActiveStartGameTutorial();
    const auto& helpers = config().gamePlayConfig->helperConfigs;
    // Only the first helper set to this level is considered, even if others unlock here too.
    const auto unlocked = std::ranges::find(helpers, level, &HelperConfig::unlockLevel);
    if (unlocked != helpers.end() && !playerData().helperData->IsCompleteTutorial(unlocked->id))
        screen.StartTutorialHelper(unlocked->id);
}

std::shared_ptr<EventYieldWait> TutorialController::WaitForEvent(std::string gameEvent)
{
    return m_DictYieldWait[std::move(gameEvent)] = std::make_shared<EventYieldWait>();
}

Routine TutorialController::IEnumTemplateTutorial()
{
    for (const char* step : {"EventList.GamePlay.GAME_EVENT_1", "EventList.GamePlay.GAME_EVENT_2"})
    {
        // The local pointer keeps the wait alive after OnEventRaise has dropped the map's own.
        const std::shared_ptr<EventYieldWait> wait = WaitForEvent(step);
        co_await *wait;
    }
}

void TutorialController::OnEventRaise(std::string_view gameEvent, const EventParam&)
{
    if (gameEvent == EventList::GamePlay::NEW_GAME)
        OnNewGame();

    if (const auto wait = m_DictYieldWait.find(gameEvent); wait != m_DictYieldWait.end())
    {
        wait->second->isKeepWaiting = false;
        m_DictYieldWait.erase(wait);
    }
}

} // namespace Vexlo

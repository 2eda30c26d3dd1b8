/*
 * Builds the parameters of the level events as a chain, each class adding to those of its base:
 * GameOver ends up with level, time, session count and result. The accessors fetch the running
 * game's objects at each call.
 */
#include "services/tracking/level_events.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "gameplay/flow/game_play_group.h"

namespace Vexlo::TrackingEvent
{

// Qualified, because a bare Game in this namespace is the event class.
const Vexlo::Game& Game::DataGame()
{
    return game();
}

const PlayerSecret& Game::DataPlayer()
{
    return playerData();
}

const GamePlayGroup& Game::DataGamePlay()
{
    return gamePlay();
}

const GameConfig& Game::DataConfig()
{
    return config();
}

AnalyticParams Level::GetParams() const
{
    return Game::GetParams().With({{"level", DataPlayer().levelTracking}});
}

AnalyticParams ResultLevel::GetParams() const
{
    return Level::GetParams().With(
        {{"time", DataGame().TimeFinishLevel()}, {"session_count", DataPlayer().LevelSessionCount()}});
}

AnalyticParams GameOver::GetParams() const
{
    // Read at the push, so the finished round must still be in place then.
    return ResultLevel::GetParams().With({{"result", DataGamePlay().IsWin()}});
}

AnalyticParams NotifEvent::GetParams() const
{
    return Level::GetParams().With({{"noti_id", noti_id}});
}

} // namespace Vexlo::TrackingEvent

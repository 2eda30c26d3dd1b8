/*
 * Gives the tracking events of a level as a tree of classes. Game offers the derived events access
 * to the central objects, and Level, ResultLevel, NotifEvent and GameOver each override the
 * parameters. The classes that other events build on have protected constructors, so only the
 * events at the ends of the tree can be created, and those supply their own names.
 */
#pragma once

#include "core/registry/accessors.h"
#include "services/tracking/analytic_event.h"

namespace Vexlo::TrackingEvent
{

// An event that reads the game's central objects.
class Game : public AnalyticEvent
{
public:
    std::string Name() const override { return "GAME"; }

protected:
    Game() = default;

    static const Vexlo::Game& DataGame();
    static const PlayerSecret& DataPlayer();
    static const GamePlayGroup& DataGamePlay();
    static const GameConfig& DataConfig();
};

// Adds "level": the one last started, which after a win is no longer the player's level.
class Level : public Game
{
public:
    std::string Name() const override { return "LEVEL"; }
    AnalyticParams GetParams() const override;

protected:
    Level() = default;
};

class PlayLevel : public Level
{
public:
    std::string Name() const override { return "play_level"; }
};

class PlayLevelFirstTime : public Level
{
public:
    std::string Name() const override { return "play_level_first_time"; }
};

// Adds "time" and "session_count".
class ResultLevel : public Level
{
public:
    std::string Name() const override { return "RESULT_LEVEL"; }
    AnalyticParams GetParams() const override;

protected:
    ResultLevel() = default;
};

class GameOver : public ResultLevel
{
public:
    std::string Name() const override { return "game_over"; }
    AnalyticParams GetParams() const override;
};

// Adds "noti_id".
class NotifEvent : public Level
{
public:
    AnalyticParams GetParams() const override;

    // Empty until the code that makes the event sets it, as no constructor here takes it.
    std::string noti_id;

protected:
    // Name() is not overridden in this class, so it stays "LEVEL" until NotifSent or NotifOpen
    // replaces it.
    NotifEvent() = default;
};

class NotifSent : public NotifEvent
{
public:
    std::string Name() const override { return "notif_sent"; }
};

class NotifOpen : public NotifEvent
{
public:
    std::string Name() const override { return "notif_opened"; }
};

} // namespace Vexlo::TrackingEvent

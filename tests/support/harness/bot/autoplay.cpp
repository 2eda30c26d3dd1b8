/*
 * Steers a level to its result with a bot, tapping past whatever blocks play. StartLevel clears
 * the home screen and jumps to the level; PlayFor waits for play to begin, then steers frame by
 * frame, and PlayToResult and Autoplay build on it. TapOnWhile is the shared way out of tutorials
 * and popups, and throws when its patience runs out.
 */
#include "support/harness/bot/autoplay.h"

#include "core/events/event_list.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/player_secret.h"
#include "core/registry/accessors.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/selectable.h"
#include "engine/physics/physics.h"
#include "gameplay/level/level_controller.h"
#include "support/harness/bot/bot.h"
#include "support/harness/harness.h"
#include "support/harness/interruptions.h"
#include "support/harness/sight.h"
#include "support/harness/thumb.h"
#include "tools/testers/jump_to_level.h"

namespace Vexlo
{
namespace
{

constexpr float kLongestLevel = 3600.f; // seconds; only a level whose timer is broken gets here
constexpr float kLookInterval = 0.5f;   // seconds

// A tutorial offers a way on or leaves just one thing to press. The booster popup's way on is Play; any other popup
// is closed.
Selectable* WayOn()
{
    // The order is a priority: btnClose is pressed only when none of the names before it can be
    // found.
    for (const char* name : {"btnNext", "PopupBoosterInGame/btnPlay", "btnPlayFromPopup", "btnClose"})
        if (Selectable* control = Sight::FindControl(name))
            return control;
    const std::vector<Selectable*> controls = Sight::Controls();
    return controls.size() == 1 ? controls.front() : nullptr;
}

void TapOnWhile(Harness& game, const std::function<bool()>& isBlocked)
{
    for (float waited = 0.f; isBlocked(); waited += kLookInterval)
    {
        // The count grows by 0.5 a round, so with a patience of 30 this throws at 30.5, after 61
        // rounds. Frames spent on the taps themselves are not counted.
        if (waited > Harness::kDefaultPatience)
            throw HarnessError(fmt::format("There is no way past {}", fmt::join(Sight::Screens(), " ")));
        Thumb::Lift();
        game.Wait(kLookInterval);
        // Asked again because the wait may have ended the block by itself, and a tap would then
        // land on whatever came next.
        if (Selectable* control = isBlocked() ? WayOn() : nullptr)
            game.Tap(*control);
    }
}

// Pausing a level switches physics off.
bool IsPlayBlocked()
{
    return !Physics::autoSimulation() || (!joystick().isHeld() && !Sight::JoystickPoint());
}

} // namespace

void StartLevel(Harness& game, int level)
{
    if (level < 1)
        throw HarnessError("Levels count from 1");
    GetPastLoading(game);
    SitOutAd(game);
    TapOnWhile(game, [] { return Sight::IsShown("ScreenHome") && !Sight::FindControl("btnPlay"); });
    JumpToLevel(level);
    game.Frame();
}

void PlayFor(Harness& game, float seconds)
{
    GetPastLoading(game);
    SitOutAd(game);
    const LevelController& level = Pool::Get<LevelController>();
    const auto isPlaying = [&] { return level.CurrentState() == LevelController::State::Play; };
    TapOnWhile(game, [] { return Sight::IsShown("PopupBoosterInGame"); });
    game.WaitUntil([&] { return isPlaying() || level.IsInResultState(); }, "a level to play");

    Bot bot(level);
    const float frameSeconds = 1.f / static_cast<float>(game.options.fps);
    for (float played = 0.f; isPlaying() && played < seconds; played += frameSeconds)
    {
        // Includes isPlaying so that a level that ends while blocked stops the tapping instead of
        // running out of patience. Time spent here does not count as played.
        TapOnWhile(game, [&] { return isPlaying() && IsPlayBlocked(); });
        Thumb::Push(bot.Steer(frameSeconds));
        game.Frame();
    }
    Thumb::Lift();
    game.Frame();
}

bool PlayToResult(Harness& game)
{
    PlayFor(game, kLongestLevel);
    const LevelController::State state = Pool::Get<LevelController>().CurrentState();
    // Still in play here means that the whole of kLongestLevel was used up.
    if (state == LevelController::State::Play)
        throw HarnessError("The level does not end");
    return state == LevelController::State::Win;
}

bool Autoplay(Harness& game)
{
    const bool isWon = PlayToResult(game);
    game.Until(isWon ? "ScreenLevelWin" : "ScreenLevelLose");
    return isWon;
}

} // namespace Vexlo

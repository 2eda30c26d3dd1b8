#include "support/harness/bot/autoplay.h"

#include "core/events/event_list.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/player_secret.h"
#include "core/registry/accessors.h"
#include "engine/canvas/selectable.h"
#include "engine/physics/physics.h"
#include "gameplay/level/level_controller.h"
#include "support/harness/bot/bot.h"
#include "support/harness/harness.h"
#include "support/harness/sight.h"
#include "support/harness/thumb.h"
#include "tools/testers/jump_to_level.h"

namespace Vexlo
{
namespace
{

constexpr float kLongestLevel = 3600.f; // seconds; only a level whose timer is broken gets here
constexpr float kLookInterval = 0.5f;   // seconds

// A tutorial offers a way on, or leaves just one thing to press.
Selectable* TutorialControl()
{
    if (Selectable* next = Sight::FindControl("btnNext"))
        return next;
    const std::vector<Selectable*> controls = Sight::Controls();
    return controls.size() == 1 ? controls.front() : nullptr;
}

// Pausing a level switches physics off.
void GetPastPause(Harness& game)
{
    Thumb::Lift();
    for (float waited = 0.f; !Physics::autoSimulation(); waited += kLookInterval)
    {
        if (waited > Harness::kDefaultPatience)
            throw HarnessError(fmt::format("The level stays paused (screens: {})", fmt::join(Sight::Screens(), " ")));
        game.Wait(kLookInterval);
        if (Selectable* control = Physics::autoSimulation() ? nullptr : TutorialControl())
            game.Tap(*control);
    }
}

} // namespace

void StartLevel(Harness& game, int level)
{
    if (level < 1)
        throw HarnessError("Levels count from 1");
    game.WaitUntil([] { return !Sight::IsShown("ScreenLoading"); }, "the end of loading");
    JumpToLevel(level);
    game.Frame();
}

bool PlayToResult(Harness& game)
{
    const LevelController& level = Pool::Get<LevelController>();
    const auto isPlaying = [&] { return level.CurrentState() == LevelController::State::Play; };
    game.WaitUntil([&] { return isPlaying() || level.IsInResultState(); }, "a level to play");

    Bot bot(level);
    const float frameSeconds = 1.f / static_cast<float>(game.options.fps);
    for (float played = 0.f; isPlaying(); played += frameSeconds)
    {
        if (played > kLongestLevel)
            throw HarnessError("The level does not end");
        if (!Physics::autoSimulation())
            GetPastPause(game);
        Thumb::Push(bot.Steer(frameSeconds));
        game.Frame();
    }
    Thumb::Lift();
    game.Frame();
    return level.CurrentState() == LevelController::State::Win;
}

bool Autoplay(Harness& game)
{
    const bool isWon = PlayToResult(game);
    game.Until(isWon ? "ScreenLevelWin" : "ScreenLevelLose");
    return isWon;
}

} // namespace Vexlo

/*
 * Plays a range of levels with a window and reports slow frames as they happen. The callback times
 * the game's update and the drawing together, and reads `level` by reference, so a line names the
 * level being played at that moment. Starting a level, the bot's play and the waits on the screens
 * between all pass through it.
 */
#include "hitches.h"

#include "stopwatch.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/sight.h"
#include "watched_game.h"

namespace Vexlo::Bench
{

void ListHitches(int firstLevel, int lastLevel)
{
    constexpr double kHitchMs = 33.0;
    constexpr float kLookSeconds = 3.f;

    WatchedGame game(WatchedGame::Devices::WindowAndSound);
    int level = firstLevel;
    game.onFrame = [&] {
        const Stopwatch watch;
        game.RunFrame();
        const double ranMs = watch.elapsedMs();
        game.Draw();
        // With 20 ms of update in a 50 ms frame, this prints 50 ms, 30 of them drawing.
        if (const double wholeMs = watch.elapsedMs(); wholeMs > kHitchMs)
            fmt::print("level {}: {:.0f} ms, {:.0f} of them drawing, on {}\n", level, wholeMs, wholeMs - ranMs,
                       fmt::join(Sight::Screens(), " "));
    };
    for (; level <= lastLevel; ++level)
    {
        StartLevel(game, level);
        const bool isWon = Autoplay(game);
        game.Wait(kLookSeconds);
        if (isWon)
            game.Press("ScreenLevelWin/btnNext");
        game.Wait(kLookSeconds);
    }
}

} // namespace Vexlo::Bench

/*
 * Starts a separate game for each measurement and lets the bot play shipped levels in it. The
 * timing sits in `onFrame` or around explicit calls, so the bot's own thinking is left out.
 * Details are printed on the way, and the figure itself is returned.
 */
#include "level_measures.h"

#include "engine/physics/physics.h"
#include "stopwatch.h"
#include "support/harness/bot/autoplay.h"
#include "tools/testers/jump_to_level.h"
#include "watched_game.h"

#include <sys/resource.h>

namespace Vexlo::Bench
{

using enum WatchedGame::Devices;

double MeasureOverhead(int level)
{
    WatchedGame game(None);
    StartLevel(game, level);
    // The physics clock keeps running from earlier frames, so its reading here is subtracted
    // later. It is taken after the level has started, just as the callback is set, so that both
    // sums cover the same frames.
    const Milliseconds steppedBefore = Physics::timeStepped();
    double framesMs = 0.0;
    int frames = 0;
    game.onFrame = [&] {
        const Stopwatch watch;
        game.RunFrame();
        framesMs += watch.elapsedMs();
        ++frames;
    };
    PlayToResult(game);

    const double steppedMs = Milliseconds(Physics::timeStepped() - steppedBefore).count();
    fmt::print("level {}: {:.3f} ms a frame, {:.3f} of them in the physics step\n", level, framesMs / frames,
               steppedMs / frames);
    return framesMs / steppedMs;
}

FrameTimes MeasureFrames(int level)
{
    WatchedGame game(WindowAndSound);
    StartLevel(game, level);
    // Draws the level's first picture before timing starts, so that its one-time costs do not
    // count as a slow frame.
    game.Draw();
    std::vector<double> times;
    game.onFrame = [&] {
        const Stopwatch watch;
        game.RunFrame();
        game.Draw();
        times.push_back(watch.elapsedMs());
    };
    PlayToResult(game);

    fmt::print("level {}: {} frames drawn, the slowest in {:.1f} ms\n", level, times.size(), std::ranges::max(times));
    // `Percentile` sorts its own copy. Of 1000 frames, the second value is the one at index 990.
    return {Percentile(times, 0.5), Percentile(times, 0.99)};
}

double MeasureLevelLoadMs(int level)
{
    WatchedGame game(WindowAndSound);
    // A level is never the first thing that the driver has to draw.
    game.Draw();

    const Stopwatch watch;
    JumpToLevel(level);
    game.Frame();
    const double builtMs = watch.elapsedMs();
    game.Draw();
    const double shownMs = watch.elapsedMs();
    fmt::print("level {}: built in {:.1f} ms, shown after {:.1f}\n", level, builtMs, shownMs);
    return shownMs;
}

double MeasurePeakMemoryMb(int level)
{
    constexpr int kLevelsInRow = 20;
    constexpr int kFramesPerPicture = 30; // Often enough to meet every mesh and picture; every frame would take long.
    constexpr double kKbPerMb = 1024.0;

    WatchedGame game(WindowAndSound);
    game.onFrame = [&game, frame = 0]() mutable {
        game.RunFrame();
        if (++frame % kFramesPerPicture == 0)
            game.Draw();
    };
    // Ends at the asked level where it can: level 50 plays 31 to 50, while level 5 plays 1 to 20.
    const int first = std::max(level - kLevelsInRow + 1, 1);
    for (int next = first; next < first + kLevelsInRow; ++next)
    {
        StartLevel(game, next);
        Autoplay(game);
        game.Wait(2.f);
    }

    // The peak is that of the process's whole life, so this needs a process which has done nothing
    // larger before.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKbPerMb;
}

} // namespace Vexlo::Bench

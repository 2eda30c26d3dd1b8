/*
 * Times a cold start by replacing a forked child with a new run of this same executable. The
 * child's standard output becomes the pipe, and the new run writes one byte there once its picture
 * is finished.
 */
#include "start_measure.h"

#include "app/scene/launch.h"
#include "child_process.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/window/window.h"
#include "stopwatch.h"
#include "support/harness/temporary_folder.h"
#include "watched_game.h"

#include <unistd.h>

namespace Vexlo::Bench
{

double MeasureStartMs()
{
    // Declared before the child, so it is destroyed after it: the folder outlasts the process that
    // uses it.
    const TemporaryFolder dataFolder;
    const std::string size = fmt::format("{}x{}", WatchedGame::size.x, WatchedGame::size.y);
    const Stopwatch watch;
    ChildProcess game([&](int results) {
        dup2(results, STDOUT_FILENO);
        // Returns only on failure; the child then exits without a byte, and `Receive` throws.
        execl("/proc/self/exe", "tarnlow-bench", "--size", size.c_str(), kFirstFrameFlag, dataFolder.path().c_str(),
              nullptr);
    });
    game.Receive<char>();
    return watch.elapsedMs();
}

void ShowFirstFrame(const std::string& dataFolder)
{
    Launch({.dataFolder = dataFolder, .size = WatchedGame::size}, [](Window& window) {
        window.painter().Finish();
        ChildProcess::Send(STDOUT_FILENO, '\n');
    });
}

} // namespace Vexlo::Bench

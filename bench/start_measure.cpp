#include "start_measure.h"

#include "app/scene/launch.h"
#include "child_process.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/window/window.h"
#include "stopwatch.h"
#include "support/harness/temporary_folder.h"

#include <unistd.h>

namespace Vexlo::Bench
{

double MeasureStartMs()
{
    const TemporaryFolder dataFolder;
    const Stopwatch watch;
    ChildProcess game([&](int results) {
        dup2(results, STDOUT_FILENO);
        execl("/proc/self/exe", "tarnlow-bench", kFirstFrameFlag, dataFolder.path().c_str(), nullptr);
    });
    game.Receive<char>();
    return watch.elapsedMs();
}

void ShowFirstFrame(const std::string& dataFolder)
{
    Launch({.dataFolder = dataFolder}, [](Window& window) {
        window.painter().Finish();
        ChildProcess::Send(STDOUT_FILENO, '\n');
    });
}

} // namespace Vexlo::Bench

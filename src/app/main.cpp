/*
 * Reads the launch flags and hands them to Launch with the window loop; an exception that reaches
 * main becomes one line on stderr and status 1.
 */
#include "app/scene/launch.h"
#include "engine/window/window_loop.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    try
    {
        Vexlo::LaunchFlags flags;
        CLI::App parser("Tarnlow: steer the hole, swallow what fits, grow, beat the timer.");
        flags.AddTo(parser);
        CLI11_PARSE(parser, argc, argv);

        Vexlo::Launch(flags, Engine::RunInWindow);
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "tarnlow: {}\n", error.what());
        return 1;
    }
}

/*
 * The command-line program that plays a script against the game. It parses the flags straight into
 * the harness's options, completes them with the data folder, profile and size, starts the game
 * and hands it to RunScript, with the script read from a file or from standard input. Failures on
 * the way are thrown as exceptions and end in main as a message on stderr and exit code 1.
 */
#include "app/scene/launch_flags.h"
#include "support/driver/script.h"
#include "support/harness/temporary_folder.h"

#include <CLI/CLI.hpp>

namespace Vexlo
{
namespace
{

// The parser keeps references to the options and writes to them only while parsing, so the options
// have to outlive it.
void AddClockFlags(CLI::App& parser, Harness::Options& options)
{
    const auto setNow = [&options](const std::string& text) {
        const auto now = Platform::DateTime::ParseIso8601(text);
        if (!now)
            throw CLI::ValidationError("--now", "give a time such as 2026-01-05T10:00");
        // Reached only with a valid time. Without the flag the option keeps its default.
        options.now = *now;
    };
    parser.add_option("--fps", options.fps, "Frames in a second of virtual time")->check(CLI::Range(10, 1000));
    parser.add_option("--seed", options.seed, "The seed of the random generator");
    parser.add_option_function<std::string>("--now", setNow, "The wall clock at the start (2026-01-05T10:00)");
}

void Drive(Harness& harness, const LaunchFlags& flags, const std::string& scriptName)
{
    std::ifstream file(scriptName);
    // For "-" the open above normally fails, which does not matter because standard input is read
    // instead.
    if (scriptName != "-" && !file)
        throw HarnessError("Cannot read " + scriptName);

    // Never the player's own folder, unless it is asked for.
    const TemporaryFolder scratch;
    // The scratch folder lives until this function returns, so it is still there while RunScript
    // quits the game.
    harness.options.dataFolder = flags.dataFolder.empty() ? scratch.path().string() : flags.dataFolder;
    harness.options.profile = flags.profile;
    harness.options.size = flags.size;
    if (flags.profile == Platform::Profile::Editor)
        Log::SetPrintFilter(Log::Level::Warning);
    // The options have to be complete by now, as the game starts with them.
    harness.Start();
    RunScript(harness, scriptName == "-" ? std::cin : file);
}

} // namespace
} // namespace Vexlo

int main(int argc, char** argv)
{
    try
    {
        // Declared before the parser, which refers to its options.
        Vexlo::Harness harness;
        Vexlo::LaunchFlags flags;
        std::string scriptName;

        CLI::App parser("Plays the whole game from a script, with no window, on a virtual clock. See docs/testing.md.");
        flags.AddTo(parser);
        Vexlo::AddClockFlags(parser, harness.options);
        parser.add_option("script", scriptName, "The script's file, or - for standard input")->required();
        // The macro returns from main by itself, with CLI11's own exit code, after bad arguments
        // and after --help.
        CLI11_PARSE(parser, argc, argv);

        Vexlo::Drive(harness, flags, scriptName);
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "tarnlow-drive: {}\n", error.what());
        return 1;
    }
}

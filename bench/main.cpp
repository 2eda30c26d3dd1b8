/*
 * Parses the command line and then does one of three things: shows a first frame for the start
 * measurement, lists hitches, or prints the figures as one line of JSON. The figures come from a
 * table of names and functions, which share a `Measurements` object so that a survey or a set of
 * frame times serves several of them. Nearly all the work is done in child processes, while this
 * process keeps the results.
 */
#include "app/scene/launch_flags.h"
#include "child_process.h"
#include "field_measures.h"
#include "hitches.h"
#include "level_measures.h"
#include "start_measure.h"
#include "stopwatch.h"
#include "survey.h"
#include "watched_game.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Vexlo::Bench
{
namespace
{

// Takes each measurement once, when a figure first needs it.
class Measurements
{
public:
    // Stands in for the busiest and the largest level, which it takes a survey to find.
    std::optional<int> chosenLevel;

    // A chosen level spares the survey altogether, unless a figure asks for the survey's own
    // values.
    int busiestLevel() { return chosenLevel ? *chosenLevel : survey().busiest.level; }
    int largestLevel() { return chosenLevel ? *chosenLevel : survey().largest.level; }

    const Survey& survey()
    {
        // Stores the survey before describing it, so later calls return the stored one and print
        // nothing.
        if (!m_Survey)
            Describe(m_Survey.emplace(Survey::Take()));
        return *m_Survey;
    }

    const FrameTimes& frames()
    {
        // `busiestLevel()` is evaluated here, before the fork. A survey that it triggers is
        // therefore kept in this process and not lost with the child.
        if (!m_Frames)
            m_Frames = InChildProcess(std::bind_front(MeasureFrames, busiestLevel()));
        return *m_Frames;
    }

private:
    static void Describe(const Survey& survey)
    {
        fmt::print("most draw calls: level {}; most triangles: level {}\n", survey.drawCalls.level,
                   survey.triangles.level);
        fmt::print("busiest: level {}, with {} triangles on average; largest: level {}, with {} items\n",
                   survey.busiest.level, survey.busiest.value, survey.largest.level, survey.largest.value);
    }

    std::optional<Survey> m_Survey;
    std::optional<FrameTimes> m_Frames;
};

// Starts a new child for each of the five runs, one after another, and returns the third smallest
// result. A run that fails throws, and no median is formed.
double MedianOfChildren(double (*measure)(int), int argument)
{
    return MedianOfRuns([&] { return InChildProcess(std::bind_front(measure, argument)); });
}

// Compares the same lane beside few and many resting items. Frames of 2 ms and 3 ms give 1.5, and
// a value near 1 means that resting items cost little.
double MeasureScaling()
{
    const double fewMs = MedianOfChildren(MeasureFieldFrameMs, 300);
    const double manyMs = MedianOfChildren(MeasureFieldFrameMs, 3000);
    fmt::print("a frame takes {:.3f} ms with 300 resting items, {:.3f} with 3000\n", fewMs, manyMs);
    return manyMs / fewMs;
}

using Figure = std::pair<std::string, double (*)(Measurements&)>;

// The order here is the order in the JSON, whatever order `--only` names them in. `startMs` needs
// no child around it, because its measurement starts a process itself.
const std::vector<Figure> kFigures = {
    {"overhead", [](Measurements& taken) { return MedianOfChildren(MeasureOverhead, taken.busiestLevel()); }},
    {"scaling", [](Measurements&) { return MeasureScaling(); }},
    {"drawCalls", [](Measurements& taken) -> double { return taken.survey().drawCalls.value; }},
    {"triangles", [](Measurements& taken) -> double { return taken.survey().triangles.value; }},
    // To a tenth and rounded down, so that a copy just short of the budget's bound does not read as reaching it.
    {"coarsenedPx",
     [](Measurements& taken) -> double { return std::floor(taken.survey().coarsenedPixels * 10.0) / 10.0; }},
    {"quietAllocations", [](Measurements&) { return InChildProcess(MeasureQuietAllocations); }},
    {"frameMs", [](Measurements& taken) { return taken.frames().medianMs; }},
    {"frameMsP99", [](Measurements& taken) { return taken.frames().p99Ms; }},
    {"levelLoadMs", [](Measurements& taken) { return MedianOfChildren(MeasureLevelLoadMs, taken.largestLevel()); }},
    {"startMs", [](Measurements&) { return MedianOfRuns(MeasureStartMs); }},
    {"peakMemoryMb",
     [](Measurements& taken) { return InChildProcess(std::bind_front(MeasurePeakMemoryMb, taken.largestLevel())); }},
};

void PrintFigures(Measurements& measurements, const std::set<std::string>& only)
{
    std::vector<std::string> members;
    // The values are gathered before anything is printed, so the messages of the measurements come
    // first and the JSON stays the last line. Rounding is to hundredths: 1.2345 becomes 1.23.
    for (const auto& [key, measure] : kFigures)
        if (only.empty() || only.contains(key))
            members.push_back(fmt::format("\"{}\": {:g}", key, std::round(measure(measurements) * 100.0) / 100.0));
    fmt::print("{{{}}}\n", fmt::join(members, ", "));
}

// Unless the user has chosen real ones.
void UseUnseenDevices()
{
    // The last argument keeps a value that is already set. Child processes inherit the
    // environment, so this must run before the first of them starts.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
}

} // namespace
} // namespace Vexlo::Bench

int main(int argc, char** argv)
{
    using namespace Vexlo::Bench;
    try
    {
        Measurements measurements;
        std::set<std::string> only;
        std::optional<std::pair<int, int>> hitchLevels;
        std::optional<std::string> firstFrameFolder;

        CLI::App parser("Measures the game as the bot plays it; the last line is JSON. See docs/testing.md.");
        parser.add_option("--only", only, "The figures to measure")->delimiter(',')->check(CLI::IsMember(kFigures));
        parser.add_option("--level", measurements.chosenLevel, "Use it as the busiest and the largest level");
        parser.add_option("--hitches", hitchLevels,
                          "In place of the figures, list the slow frames from level to level");
        parser.add_option_function<std::string>(
            "--size", [](const std::string& text) { WatchedGame::size = Vexlo::LaunchFlags::ParseSize(text); },
            "The picture's size in pixels (540x960)");
        // The empty group hides this flag from the help text, as only the start measurement passes
        // it.
        parser.add_option(kFirstFrameFlag, firstFrameFolder)->group("");
        CLI11_PARSE(parser, argc, argv);

        UseUnseenDevices();
        // The first frame goes before the other modes, since a process started for it must do
        // nothing else.
        if (firstFrameFolder)
            ShowFirstFrame(*firstFrameFolder);
        else if (hitchLevels)
            ListHitches(hitchLevels->first, hitchLevels->second);
        else
            PrintFigures(measurements, only);
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "tarnlow-bench: {}\n", error.what());
        return 1;
    }
}

/*
 * Declares the launch options on a parser and checks the picture size. Parsed values go straight
 * into the LaunchFlags object, which must outlive the parse.
 */
#include "app/scene/launch_flags.h"

#include <CLI/CLI.hpp>

namespace Vexlo
{
namespace
{

// Both limits are themselves allowed, and apply to width and height alike.
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

} // namespace

Vec2Int LaunchFlags::ParseSize(const std::string& text)
{
    Vec2Int size;
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.x >> separator >> size.y;
    // The text must be used up to its end: 540x960 passes, while 540x960px, 540x and 540*960 are
    // refused. Clamping changes a size that is out of range, so the comparison catches 100x960.
    if (!stream || !stream.eof() || separator != 'x' || glm::clamp(size, kSmallestSide, kLargestSide) != size)
        throw CLI::ValidationError("--size",
                                   fmt::format("give WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
    return size;
}

void LaunchFlags::AddTo(CLI::App& parser)
{
    parser.set_version_flag("--version", Platform::BuiltVersion());
    parser.add_flag_callback(
        "--editor", [this] { profile = Platform::Profile::Editor; },
        "Behave as inside the editor: mock services, arrow keys, three taps to the testers' panel");
    parser.add_option("--data-dir", dataFolder, "The folder for the save and the logs");
    parser.add_option_function<std::string>(
        "--size", [this](const std::string& text) { size = ParseSize(text); },
        "The picture's size in pixels (540x960)");
}

} // namespace Vexlo

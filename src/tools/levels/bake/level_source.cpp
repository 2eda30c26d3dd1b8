/*
 * Reads counts and splits word lists for level sources, and rejects a piece or level whose fields
 * contradict each other.
 */
#include "tools/levels/bake/level_source.h"

#include "core/text/parse.h"
#include "engine/records/asset.h"

namespace Vexlo
{

void ReadJson(const Json& json, Counts& counts, JsonStyle style)
{
    counts.values = json.IsArray() ? FromJson<std::vector<int>>(json, style) : std::vector{FromJson<int>(json, style)};
    // Counts::At takes its index modulo the number of values, so an empty list must not get past
    // here.
    if (counts.values.empty())
        throw json.Unexpected("at least one number");
}

void Piece::Validate() const
{
    const std::array<bool, 11> shapes{!preset.empty(),      rectangle.has_value(), circle.has_value(),
                                      triangle.has_value(), hexagon.has_value(),   pyramid.has_value(),
                                      rings.has_value(),    spiral.has_value(),    !path.empty(),
                                      !mosaic.empty(),      !carpet.empty()};
    // A preset counts as a shape too. None at all is allowed.
    Require(std::ranges::count(shapes, true) <= 1, "item", "is given more than one shape");
    Require(!IsBlank(item) || !preset.empty(), "item", "must name an item");
    // No numbers mean no path; two would be a lone point, with no line to follow.
    Require(path.size() % 2 == 0 && path.size() != 2, "path", "must be two or more pairs of x and z");
    Require(at.size() % 2 == 0, "at", "must be pairs of x and z");
    // Upper layers rest on lower ones, so leaving out single stacks could take away their support.
    Require(trim != Trimming::Stacks || !pyramid, "trim", "would pull a pyramid down");
    Require(around >= 1, "around", "must be at least 1");
    Require(spacing >= 0.f, "spacing", "must not be negative");
    Require(mirror.find_first_not_of("xz") == std::string::npos, "mirror", "must be made of x and z");
}

void LevelSource::Validate() const
{
    Require(time > 0, "time", "must be above 0");
    Require(!IsBlank(goals), "goals", "must name at least one item");
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words = Split(text, ' ');
    // Doubled or outer spaces must not turn into empty ids.
    std::erase(words, "");
    return words;
}

} // namespace Vexlo

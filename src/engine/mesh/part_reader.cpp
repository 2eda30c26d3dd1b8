/*
 * Looks up the members of one JSON part and converts them to numbers, vectors, colours and path
 * points. Every getter goes through Find, which notes the name, and RefuseUnknownMembers later
 * compares those notes with what the part holds. It must therefore be called after the last read.
 */
#include "engine/mesh/part_reader.h"

namespace Engine
{

namespace
{
// A single value stands for a list of one.
Json::Array Listed(const Json* json)
{
    if (!json)
        return {};
    return json->IsArray() ? json->AsArray() : Json::Array{*json};
}

Color ReadColor(const Json& json)
{
    const std::optional<Color> color = Color::Parse(json.AsString());
    if (!color)
        throw json.Unexpected("a colour such as \"#f80\"");
    return *color;
}

PathPoint MakePoint(const std::vector<float>& group, const std::optional<Color>& color)
{
    // A pair is radius then height, so the second number becomes y; a group of four ends with the
    // radius.
    if (group.size() == 2)
        return {{0.f, group[1], 0.f}, group[0], color};
    return {{group[0], group[1], group[2]}, group[3], color};
}
} // namespace

const Json* PartReader::Find(std::string_view name)
{
    m_Known.emplace(name);
    return m_Part.Find(name);
}

float PartReader::Number(std::string_view name, float fallback)
{
    const Json* member = Find(name);
    return member ? member->AsFloat() : fallback;
}

std::vector<float> PartReader::Numbers(std::string_view name, std::size_t fewest, std::size_t most)
{
    std::vector<float> numbers;
    for (const Json& element : Listed(Find(name)))
        numbers.push_back(element.AsFloat());
    // Asking again tells an absent member, which gives an empty result, from an empty list, which
    // throws when at least one number is needed.
    if (Find(name) && (numbers.size() < fewest || numbers.size() > most))
        throw JsonError("has too few or too many numbers", std::string(name));
    return numbers;
}

Vec3 PartReader::Vector(std::string_view name, const Vec3& fallback)
{
    const std::vector<float> numbers = Numbers(name, 1, 3);
    if (numbers.size() == 2)
        throw JsonError("needs one number or three", std::string(name));
    if (numbers.empty())
        return fallback;
    return numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

std::vector<Color> PartReader::Colors(std::string_view name)
{
    std::vector<Color> colors;
    for (const Json& element : Listed(Find(name)))
        colors.push_back(ReadColor(element));
    return colors;
}

std::optional<Color> PartReader::OneColor(std::string_view name)
{
    const Json* member = Find(name);
    return member ? std::optional(ReadColor(*member)) : std::nullopt;
}

std::vector<PathPoint> PartReader::Path(std::string_view name, std::size_t groupSize)
{
    std::vector<PathPoint> points;
    std::vector<float> group;
    std::optional<Color> color;
    for (const Json& element : Listed(Find(name)))
    {
        // A colour belongs to the point before it and carries on to later points until another
        // replaces it. In pairs, [0, 0, 1, 0, "#f80", 1, 2] leaves the first point without a
        // colour and gives the other two #f80. A string before the first point or inside a group
        // is read as a number instead.
        if (element.IsString() && group.empty() && !points.empty())
            points.back().color = color = ReadColor(element);
        else
            group.push_back(element.AsFloat());
        if (group.size() == groupSize)
            points.push_back(MakePoint(std::exchange(group, {}), color));
    }
    // An absent member ends here too, having no points; numbers left in the group mean that the
    // last point is incomplete.
    if (points.size() < 2 || !group.empty())
        throw JsonError("needs two or more whole points", std::string(name));
    return points;
}

void PartReader::RefuseUnknownMembers() const
{
    for (const Json::Member& member : m_Part.AsObject())
        if (!m_Known.contains(member.first))
            throw JsonError("unknown field", member.first);
}

} // namespace Engine

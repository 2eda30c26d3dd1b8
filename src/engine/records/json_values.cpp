/*
 * Turns single values into Json and back, with JsonStyle choosing the written shape and how
 * forgiving the reading is. Vectors and colours share one route: WriteComponents and
 * ReadComponents take the members in order beside a string of one-letter names, and reading passes
 * the numbers through Detail::ReadFloat. The Detail readers try the looser stored forms first and
 * otherwise fall back on Json's own accessors. Components are assigned while they are read, so an
 * error midway leaves the earlier ones changed.
 */
#include "engine/records/json_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace Engine
{
namespace
{

// A letter's position is the index of its component, so the order must match the lists passed to
// WriteComponents and ReadComponents.
constexpr std::string_view kAxes = "xyz";
constexpr std::string_view kChannels = "rgba";

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so "12px" parses as 12 but ends early
    // and is refused. Empty text and an overflowing number report an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> NumberInText(const Json& json, JsonStyle style)
{
    // An empty result means "not number text", and the caller then reads the Json in the ordinary
    // way.
    if (style != JsonStyle::Stored || !json.IsString())
        return std::nullopt;
    return ParseWhole<Number>(json.AsString());
}

Json WriteComponents(std::initializer_list<float> components, std::string_view names, JsonStyle style)
{
    Json json;
    size_t index = 0;
    for (float component : components)
    {
        // An asset gets a bare list such as [1, 2], the stored style an object; only the object
        // needs the names, so only there does the index advance.
        if (style == JsonStyle::Asset)
            json.Append(component);
        else
            json.Set(names.substr(index++, 1), component);
    }
    return json;
}

// A list may leave out the components after the first `required`; an object may leave out any.
void ReadComponents(const Json& json, std::initializer_list<float*> targets, std::string_view names, size_t required,
                    JsonStyle style)
{
    const std::span components(targets);
    if (json.IsArray())
    {
        const Json::Array& list = json.AsArray();
        if (list.size() < required || list.size() > components.size())
            throw JsonError(fmt::format("expected {} numbers, found {}", components.size(), list.size()));
        for (size_t i = 0; i < list.size(); ++i)
            *components[i] = Detail::ReadFloat(list[i], style);
        return;
    }
    for (const auto& [name, value] : json.AsObject())
    {
        // The length check matters because find would also accept "xy" or an empty name at
        // position 0. The bound below turns away npos, and "z" for a Vec2, whose index 2 is past
        // its two targets.
        const size_t index = name.size() == 1 ? names.find(name) : std::string_view::npos;
        if (index < components.size())
            *components[index] = Detail::ReadFloat(value, style);
        else if (style == JsonStyle::Asset)
            throw JsonError("unknown field", name);
    }
}

Color ReadHexColor(const Json& json)
{
    if (const auto color = Color::Parse(json.AsString()))
        return *color;
    throw json.Unexpected("a colour such as \"#ff8800\"");
}

} // namespace

Json WriteJson(const Json& value, JsonStyle)
{
    return value;
}

void ReadJson(const Json& json, Json& value, JsonStyle)
{
    value = json;
}

Json WriteJson(const std::string& value, JsonStyle)
{
    return value;
}

void ReadJson(const Json& json, std::string& value, JsonStyle style)
{
    // Stored text may arrive as another kind of value: null empties the string, and a number or
    // switch becomes its JSON text.
    if (style == JsonStyle::Stored && json.IsNull())
        value.clear();
    else if (style == JsonStyle::Stored && (json.IsNumber() || json.IsBool()))
        value = json.Dump();
    else
        value = json.AsString();
}

Json WriteJson(const Vec2& value, JsonStyle style)
{
    return WriteComponents({value.x, value.y}, kAxes, style);
}

void ReadJson(const Json& json, Vec2& value, JsonStyle style)
{
    ReadComponents(json, {&value.x, &value.y}, kAxes, 2, style);
}

Json WriteJson(const Vec3& value, JsonStyle style)
{
    return WriteComponents({value.x, value.y, value.z}, kAxes, style);
}

void ReadJson(const Json& json, Vec3& value, JsonStyle style)
{
    ReadComponents(json, {&value.x, &value.y, &value.z}, kAxes, 3, style);
}

Json WriteJson(const Color& value, JsonStyle style)
{
    return WriteComponents({value.r, value.g, value.b, value.a}, kChannels, style);
}

void ReadJson(const Json& json, Color& value, JsonStyle style)
{
    if (json.IsString())
    {
        value = ReadHexColor(json);
        return;
    }
    // A list of three numbers, or an object without "a", never writes the fourth target, so
    // opacity has to be set beforehand.
    value.a = 1.f;
    ReadComponents(json, {&value.r, &value.g, &value.b, &value.a}, kChannels, 3, style);
}

Json WriteJson(const Platform::DateTime& value, JsonStyle)
{
    return value.ToIso8601();
}

void ReadJson(const Json& json, Platform::DateTime& value, JsonStyle)
{
    // The value is assigned only after parsing succeeds, so a bad time leaves it as it was.
    const auto time = Platform::DateTime::ParseIso8601(json.AsString());
    if (!time)
        throw json.Unexpected("a time such as \"2026-01-05T10:00\"");
    value = *time;
}

namespace Detail
{

bool ReadBool(const Json& json, JsonStyle style)
{
    if (style == JsonStyle::Stored && json.IsInteger())
        return json.AsInteger() != 0;
    if (style == JsonStyle::Stored && json.IsString())
    {
        std::string word = json.AsString();
        // The letter is taken as unsigned char because tolower is undefined for negative values.
        // "TRUE" reads as true; other words go on to AsBool.
        std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (word == "true" || word == "false")
            return word == "true";
    }
    return json.AsBool();
}

std::int64_t ReadInteger(const Json& json, JsonStyle style)
{
    // Below 2^53 a double holds whole numbers exactly; from there on neighbours such as 2^53 + 1
    // get rounded.
    constexpr double kLargestExactWhole = 0x1p53;
    if (const auto number = NumberInText<std::int64_t>(json, style))
        return *number;
    if (style == JsonStyle::Stored && json.IsNumber())
    {
        const double number = json.AsDouble();
        // Lets 5.0 be read as 5. A fraction such as 5.5, or a number too large to be exact, is
        // left to AsInteger.
        if (std::abs(number) < kLargestExactWhole && number == std::trunc(number))
            return static_cast<std::int64_t>(number);
    }
    return json.AsInteger();
}

double ReadNumber(const Json& json, JsonStyle style)
{
    if (const auto number = NumberInText<double>(json, style))
        return *number;
    return json.AsDouble();
}

float ReadFloat(const Json& json, JsonStyle style)
{
    const auto number = static_cast<float>(ReadNumber(json, style));
    // Tested after the narrowing, so that a finite double too large for a float, such as 1e300, is
    // caught too. The stored style lets infinities through.
    if (style == JsonStyle::Asset && !std::isfinite(number))
        throw json.Unexpected("a number that fits a float");
    return number;
}

// Only builds the error; throwing it is up to the caller.
JsonError UnknownName(const Json& json, const std::vector<std::string>& names)
{
    return json.Unexpected(fmt::format("one of {}", fmt::join(names, ", ")));
}

} // namespace Detail
} // namespace Engine

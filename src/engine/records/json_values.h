#pragma once

// The JSON form of single values. A type of your own joins in with such a pair of functions in its namespace;
// ReadJson complains by throwing JsonError.

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/records/json.h"
#include "platform/date_time.h"

namespace Engine
{

enum class JsonStyle
{
    // Saves and texts from outside. Enumerations are numbers and properties are included. Reading is forgiving:
    // unknown members are ignored, and a number or a switch may come as text.
    Stored,
    // Files that people write. Enumerations are names. Reading refuses an unknown or ill-typed member.
    Asset,
};

Json WriteJson(const Json& value, JsonStyle style);
void ReadJson(const Json& json, Json& value, JsonStyle style);

Json WriteJson(const std::string& value, JsonStyle style);
void ReadJson(const Json& json, std::string& value, JsonStyle style);

// Vectors are read from {"x": 1, "y": 2} or [1, 2]; the first is the stored form.
Json WriteJson(const Vec2& value, JsonStyle style);
void ReadJson(const Json& json, Vec2& value, JsonStyle style);
Json WriteJson(const Vec3& value, JsonStyle style);
void ReadJson(const Json& json, Vec3& value, JsonStyle style);

// Colours are read from {"r": ..., "a": ...}, [r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa".
Json WriteJson(const Color& value, JsonStyle style);
void ReadJson(const Json& json, Color& value, JsonStyle style);

// ISO 8601 text.
Json WriteJson(const Platform::DateTime& value, JsonStyle style);
void ReadJson(const Json& json, Platform::DateTime& value, JsonStyle style);

namespace Detail
{

bool ReadBool(const Json& json, JsonStyle style);
std::int64_t ReadInteger(const Json& json, JsonStyle style);
double ReadNumber(const Json& json, JsonStyle style);
// An asset's number must fit a float: an infinity or NaN there would only break what is built from it.
float ReadFloat(const Json& json, JsonStyle style);
JsonError UnknownName(const Json& json, const std::vector<std::string>& names);

} // namespace Detail
} // namespace Engine

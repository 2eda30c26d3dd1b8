/*
 * Holds the JSON value itself, without its text form: construction, checked access, lookup,
 * editing and comparison. The kind is whichever alternative the variant holds, and the accessors
 * go through Expect, which throws an error naming what was wanted and what was found. An error
 * starts at the innermost value and gains its path step by step as callers wrap it with Inside.
 */
#include "engine/records/json.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine
{
namespace
{

// 0.1f widened by a cast would be written as 0.10000000149011612.
double WidenByDigits(float value)
{
    // The shortest digits that give the same float back, read again as a double: 0.1f becomes
    // "0.1" and then 0.1. Should the reading fail, the plain widened value stays.
    const std::string digits = fmt::format("{}", value);
    double widened = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
}

std::string JoinPath(std::string step, const std::string& rest)
{
    // An index follows its list without a dot: "sounds" and "[2].volume" give "sounds[2].volume".
    const bool needsDot = !rest.empty() && rest.front() != '[';
    return step + (needsDot ? "." : "") + rest;
}

} // namespace

// The base is initialised before the members, so the message is complete before the two strings
// are moved from.
JsonError::JsonError(std::string problem, std::string path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), m_Problem(std::move(problem)),
      m_Path(std::move(path))
{}

JsonError JsonError::Inside(std::string_view member) const
{
    // Starts from the bare problem, not from what(), which already has the old path in front.
    return JsonError(m_Problem, JoinPath(std::string(member), m_Path));
}

JsonError JsonError::Inside(size_t index) const
{
    return JsonError(m_Problem, JoinPath(fmt::format("[{}]", index), m_Path));
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_Value(value) {}
Json::Json(std::int64_t value) : m_Value(value) {}
Json::Json(float value) : m_Value(WidenByDigits(value)) {}
Json::Json(double value) : m_Value(value) {}
Json::Json(const char* value) : m_Value(std::string(value)) {}
Json::Json(std::string_view value) : m_Value(std::string(value)) {}
Json::Json(std::string value) : m_Value(std::move(value)) {}
Json::Json(Array elements) : m_Value(std::move(elements)) {}
Json::Json(Object members) : m_Value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(m_Value);
}
bool Json::IsBool() const
{
    return std::holds_alternative<bool>(m_Value);
}
bool Json::IsInteger() const
{
    return std::holds_alternative<std::int64_t>(m_Value);
}
bool Json::IsNumber() const
{
    return IsInteger() || std::holds_alternative<double>(m_Value);
}
bool Json::IsString() const
{
    return std::holds_alternative<std::string>(m_Value);
}
bool Json::IsArray() const
{
    return std::holds_alternative<Array>(m_Value);
}
bool Json::IsObject() const
{
    return std::holds_alternative<Object>(m_Value);
}

template <class T>
const T& Json::Expect(std::string_view wanted) const
{
    if (const T* value = std::get_if<T>(&m_Value))
        return *value;
    throw Unexpected(wanted);
}

bool Json::AsBool() const
{
    return Expect<bool>("true or false");
}
std::int64_t Json::AsInteger() const
{
    return Expect<std::int64_t>("a whole number");
}
double Json::AsDouble() const
{
    // A whole number is accepted here, but AsInteger refuses 2.0, since that is stored as a
    // double.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}
float Json::AsFloat() const
{
    return static_cast<float>(AsDouble());
}
const std::string& Json::AsString() const
{
    return Expect<std::string>("a text");
}
const Json::Array& Json::AsArray() const
{
    return Expect<Array>("a list");
}
const Json::Object& Json::AsObject() const
{
    return Expect<Object>("an object");
}

const Json* Json::Find(std::string_view name) const
{
    if (!IsObject())
        return nullptr;
    // From the back: of a repeated name, the last one counts.
    for (auto member = AsObject().rbegin(); member != AsObject().rend(); ++member)
        if (member->first == name)
            return &member->second;
    return nullptr;
}

const Json& Json::At(std::string_view name) const
{
    if (const Json* value = Find(name))
        return *value;
    // A value that is not an object ends up here too, because Find returns null for it.
    throw JsonError("is missing").Inside(name);
}

const Json& Json::At(size_t index) const
{
    if (index >= AsArray().size())
        throw JsonError("is missing").Inside(index);
    return AsArray()[index];
}

// Adding a member may move the others, so pointers from an earlier Find must not be kept across
// this call. Any kind but null or an object throws.
Json& Json::Set(std::string_view name, Json value)
{
    if (IsNull())
        m_Value = Object();
    // The casts are sound because this method is not const. Of a repeated name only the last
    // member changes, the one Find returns.
    if (const Json* existing = Find(name))
        *const_cast<Json*>(existing) = std::move(value);
    else
        const_cast<Object&>(AsObject()).emplace_back(name, std::move(value));
    return *this;
}

Json& Json::Append(Json element)
{
    if (IsNull())
        m_Value = Array();
    const_cast<Array&>(AsArray()).push_back(std::move(element));
    return *this;
}

JsonError Json::Unexpected(std::string_view wanted) const
{
    // Lists and objects are named by kind only; a scalar is quoted, cut to 60 characters.
    const std::string found = IsArray() ? "a list" : IsObject() ? "an object" : Dump();
    return JsonError(fmt::format("expected {}, found {:.60}", wanted, found));
}

bool Json::operator==(const Json& other) const
{
    // Strict about kind and order: 1 differs from 1.0, and objects with the same members in
    // another order are unequal.
    return m_Value == other.m_Value;
}

} // namespace Engine

#pragma once

// Records to JSON and back. Include it in .cpp files only: a record's own header needs just record.h.
//
// Fields may be numbers, switches, enumerations, the values of json_values.h, other records, optionals and smart
// pointers (empty is null), vectors, arrays and sets, and maps keyed by text, number or enumeration.

#include "engine/records/json_values.h"
#include "engine/records/reflect.h"

#include <memory>

namespace Engine
{

template <class T>
Json ToJson(const T& value, JsonStyle style = JsonStyle::Stored);

// Applies what the JSON holds; absent members keep their values. Throws JsonError naming the field that does not fit.
// In the stored style this also sets a number, a switch or an enumeration from typed text.
template <class T>
void ApplyJson(const Json& json, T& value, JsonStyle style = JsonStyle::Stored);

namespace Detail
{

template <class T>
concept HasJsonHooks = requires(const Json& json, T& value) { ReadJson(json, value, JsonStyle::Stored); };

template <class T>
concept Nullable = requires(T& value) {
    value.reset();
    *value;
};

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept Sequence = requires(T& value) {
    typename T::value_type;
    value.begin();
};

template <class T>
concept HasProperties = requires { T::ListProperties([](auto...) {}); };

// `place` is a member's name or an element's index, for the error message.
template <class T>
void ApplyAt(const Json& json, T& value, JsonStyle style, const auto& place)
{
    try
    {
        ApplyJson(json, value, style);
    }
    catch (const JsonError& error)
    {
        throw error.Inside(place);
    }
}

// A number that JSON has no word for, such as an infinity, is written as quoted text: the key is that text.
template <class Key>
std::string KeyText(const Key& key)
{
    const Json json = ToJson(key, JsonStyle::Asset);
    if (json.IsString())
        return json.AsString();
    const std::string text = json.Dump();
    return text.starts_with('"') ? Json::Parse(text).AsString() : text;
}

template <class Integer>
Integer ReadBounded(const Json& json, JsonStyle style)
{
    const std::int64_t number = ReadInteger(json, style);
    if (!std::in_range<Integer>(number))
        throw json.Unexpected("a whole number that fits the field");
    return static_cast<Integer>(number);
}

template <class E>
E ReadEnum(const Json& json, JsonStyle style)
{
    if constexpr (NamedEnum<E>)
    {
        if (const auto named = json.IsString() ? EnumFromName<E>(json.AsString()) : std::nullopt)
            return *named;
        if (style == JsonStyle::Asset)
            throw UnknownName(json, EnumNames<E>());
    }
    return static_cast<E>(ReadBounded<std::underlying_type_t<E>>(json, style));
}

template <class T>
void ApplyNullable(const Json& json, T& value, JsonStyle style)
{
    using Target = std::remove_cvref_t<decltype(*value)>;
    if (json.IsNull())
    {
        value.reset();
        return;
    }
    if (!value)
    {
        if constexpr (requires { value.emplace(); })
            value.emplace();
        else
            value = std::make_unique<Target>();
    }
    ApplyJson(json, *value, style);
}

template <class T>
void ApplyMap(const Json& json, T& map, JsonStyle style)
{
    for (const auto& [name, member] : json.AsObject())
    {
        typename T::key_type key{};
        // A key is always text, so a number key needs the forgiving style.
        ApplyAt(Json(name), key, NamedEnum<typename T::key_type> ? style : JsonStyle::Stored, name);
        ApplyAt(member, map[key], style, name);
    }
}

template <class T>
void ApplySequence(const Json& json, T& sequence, JsonStyle style)
{
    constexpr bool kCanGrow = requires { sequence.clear(); };
    const Json::Array& elements = json.AsArray();
    if constexpr (kCanGrow)
        sequence.clear();
    else if (elements.size() != sequence.size())
        throw json.Unexpected("a list of " + std::to_string(sequence.size()));

    for (size_t i = 0; i < elements.size(); ++i)
    {
        typename T::value_type element{};
        ApplyAt(elements[i], element, style, i);
        if constexpr (kCanGrow)
            sequence.insert(sequence.end(), std::move(element));
        else
            sequence[i] = std::move(element);
    }
}

template <class T>
void ApplyProperties(const Json& json, T& record)
{
    T::ListProperties([&](std::string_view name, auto getter, auto... setter) {
        const Json* member = json.Find(name);
        if (!member || sizeof...(setter) == 0)
            return;
        std::remove_cvref_t<decltype((record.*getter)())> value{};
        ApplyAt(*member, value, JsonStyle::Stored, name);
        ((record.*setter)(value), ...);
    });
}

template <class T>
void ApplyRecord(const Json& json, T& record, JsonStyle style)
{
    for (const Json::Member& member : json.AsObject())
    {
        const bool isKnown =
            VisitField(record, member.first, [&](auto& field) { ApplyAt(member.second, field, style, member.first); });
        if (!isKnown && style == JsonStyle::Asset)
            throw JsonError("unknown field", member.first);
    }
    if constexpr (HasProperties<T>)
        if (style == JsonStyle::Stored)
            ApplyProperties(json, record);
    if constexpr (requires { record.Validate(); })
        if (style == JsonStyle::Asset)
            record.Validate();
}

template <class T>
Json WriteRecord(const T& record, JsonStyle style)
{
    Json::Object members;
    const auto write = [&](std::string_view name, const auto& value) {
        members.emplace_back(name, ToJson(value, style));
    };
    ForEachField(record, write);
    if constexpr (HasProperties<T>)
        if (style == JsonStyle::Stored)
            T::ListProperties([&](std::string_view name, auto getter, auto...) { write(name, (record.*getter)()); });
    return members;
}

} // namespace Detail

template <class T>
Json ToJson(const T& value, JsonStyle style)
{
    if constexpr (Detail::HasJsonHooks<T>)
    {
        return WriteJson(value, style);
    }
    else if constexpr (std::is_constructible_v<std::string_view, T> || std::is_arithmetic_v<T>)
    {
        return Json(value);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        if constexpr (NamedEnum<T>)
            if (style == JsonStyle::Asset)
                return EnumName(value);
        return static_cast<std::int64_t>(value);
    }
    else if constexpr (Record<T>)
    {
        return Detail::WriteRecord(value, style);
    }
    else if constexpr (Detail::Nullable<T>)
    {
        return value ? ToJson(*value, style) : Json();
    }
    else if constexpr (Detail::Map<T>)
    {
        Json::Object members;
        for (const auto& [key, mapped] : value)
            members.emplace_back(Detail::KeyText(key), ToJson(mapped, style));
        return members;
    }
    else
    {
        static_assert(Detail::Sequence<T>, "This type needs RECORD, or a WriteJson and ReadJson of its own");
        Json::Array elements;
        for (const typename T::value_type& element : value)
            elements.push_back(ToJson(element, style));
        return elements;
    }
}

template <class T>
void ApplyJson(const Json& json, T& value, JsonStyle style)
{
    if constexpr (Detail::HasJsonHooks<T>)
        ReadJson(json, value, style);
    else if constexpr (std::is_same_v<T, bool>)
        value = Detail::ReadBool(json, style);
    else if constexpr (std::is_integral_v<T>)
        value = Detail::ReadBounded<T>(json, style);
    else if constexpr (std::is_same_v<T, float>)
        value = Detail::ReadFloat(json, style);
    else if constexpr (std::is_floating_point_v<T>)
        value = static_cast<T>(Detail::ReadNumber(json, style));
    else if constexpr (std::is_enum_v<T>)
        value = Detail::ReadEnum<T>(json, style);
    else if constexpr (Detail::Nullable<T>)
        Detail::ApplyNullable(json, value, style);
    else if (json.IsNull() && style == JsonStyle::Stored)
        return; // A record or a collection held by value cannot be null, so it stays as it was built.
    else if constexpr (Record<T>)
        Detail::ApplyRecord(json, value, style);
    else if constexpr (Detail::Map<T>)
        Detail::ApplyMap(json, value, style);
    else
        Detail::ApplySequence(json, value, style);
}

template <class T>
T FromJson(const Json& json, JsonStyle style = JsonStyle::Stored)
{
    T value{};
    ApplyJson(json, value, style);
    return value;
}

// Compact text in the stored style.
template <class T>
std::string ToJsonText(const T& value)
{
    return ToJson(value).Dump();
}

// Nothing for an empty text, for null, and for a text that is not JSON of a T (so also for "" read as a record).
template <class T>
std::optional<T> FromJsonText(std::string_view text)
{
    try
    {
        const Json json = Json::Parse(text);
        return json.IsNull() ? std::optional<T>() : std::optional<T>(FromJson<T>(json));
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}

} // namespace Engine

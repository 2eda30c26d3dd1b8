#pragma once

// Access by name to what RECORD and ENUM_NAMES have listed.

#include "engine/records/record.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine
{

template <class T>
concept Record = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

// Calls visit(name, field) for each field, in the listed order.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit)
{
    namespace describe = boost::describe;
    using Fields =
        describe::describe_members<std::remove_const_t<T>, describe::mod_any_access | describe::mod_inherited>;
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (visit(std::string_view(Field::name), record.*Field::pointer), ...);
    }(Fields{});
}

// Calls visit(field) for the field of that name; false when there is none.
template <Record T, class Visitor>
bool VisitField(T& record, std::string_view wanted, Visitor&& visit)
{
    bool found = false;
    ForEachField(record, [&](std::string_view name, auto& field) {
        if (found || name != wanted)
            return;
        found = true;
        visit(field);
    });
    return found;
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    return []<template <class...> class List, class... Entry>(List<Entry...>) {
        return std::vector<E>{Entry::value...};
    }(boost::describe::describe_enumerators<E>{});
}

// In the order of EnumValues.
template <NamedEnum E>
std::vector<std::string> EnumNames()
{
    return []<template <class...> class List, class... Entry>(List<Entry...>) {
        return std::vector<std::string>{Entry::name...};
    }(boost::describe::describe_enumerators<E>{});
}

// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value)
{
    const std::vector<E> values = EnumValues<E>();
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return EnumNames<E>()[i];
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name)
{
    const std::vector<std::string> names = EnumNames<E>();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return EnumValues<E>()[i];
    return std::nullopt;
}

} // namespace Engine

#pragma once

// A record lists its fields once, and an enumeration its names. Those lists drive JSON (serialize.h), asset loading
// (asset.h) and access by name (reflect.h). This header is all that a record's own header needs.
//
//     enum class Flavour { Sweet, Sour };
//     ENUM_NAMES(Flavour, Sweet, Sour)
//
//     struct Candy {
//         int price = 10;
//         Flavour flavour = Flavour::Sweet;
//         RECORD(Candy, price, flavour)
//     };
//
// A record may also have:
//
//     // Properties, written after the fields. One without a setter is skipped on reading.
//     static void ListProperties(auto&& add)
//     {
//         add("IsFree", &Candy::IsFree);
//         add("Price", &Candy::Price, &Candy::SetPrice);
//     }
//
//     // Runs once the record has been read from an asset; complains through Require (asset.h).
//     void Validate() const;

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

// Inside the type, after the fields, which may be private.
#define RECORD(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())
// The same for a record that extends another; the base's fields come first.
#define DERIVED_RECORD(Type, Base, ...) BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())

// After the enumeration, in its namespace.
#define ENUM_NAMES(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
// After an enumeration that is declared inside a class.
#define NESTED_ENUM_NAMES(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

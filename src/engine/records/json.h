#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine
{

// Text that is not JSON, or a value that does not fit where it was read. Knows the way to the offending field.
class JsonError : public std::runtime_error
{
public:
    explicit JsonError(std::string problem, std::string path = {});

    // The same error as seen from the enclosing object or list.
    JsonError Inside(std::string_view member) const;
    JsonError Inside(size_t index) const;

private:
    std::string m_Problem;
    std::string m_Path;
};

// A JSON value whose objects keep the order of their members. The As... accessors throw JsonError on another kind.
class Json
{
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value))
    {}
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array elements);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Comments are allowed. Nesting is limited, so that text from outside cannot exhaust the stack.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    std::string Dump() const;
    // For files that people read: indented, with short lists and objects kept on one line.
    std::string DumpPretty() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    // Null when this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    // These throw JsonError when there is no such member or element.
    const Json& At(std::string_view name) const;
    const Json& At(size_t index) const;

    // A null value becomes an object or a list at the first use.
    Json& Set(std::string_view name, Json value);
    Json& Append(Json element);

    // The error for a value that should have been `wanted` ("a number").
    JsonError Unexpected(std::string_view wanted) const;

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_Value;
};

} // namespace Engine

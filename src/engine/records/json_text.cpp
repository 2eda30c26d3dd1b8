// Json to text and back. The only file that pays for compiling the JSON library.
#include "engine/records/json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

// Lists and objects open at once while parsing; the 65th throws. Writing a tree recurses once per
// level, so this also bounds that for parsed values.
constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxLineLength = 110;
constexpr size_t kIndentWidth = 2;

// Builds a Json straight from the parser's events.
class TreeBuilder final : public nlohmann::json::json_sax_t
{
public:
    Json Take() { return std::move(m_Root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override
    {
        // The parser sends whole numbers without a minus sign here. One above the signed 64-bit
        // range, such as 9223372036854775808, is kept as a double, so AsInteger will refuse it.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override
    {
        // The null holds the place until the member's value arrives; Add then overwrites the last
        // member. A repeated name is kept as a second member.
        m_Open.back().members.emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        // Throwing ends the parse at once, which is why Parse need not look at the result of
        // sax_parse.
        throw JsonError(error.what());
    }

private:
    struct Container
    {
        bool isObject = false;
        Json::Object members;
        Json::Array elements;
    };

    // Puts a finished value where it belongs: the root when nothing is open, else the innermost
    // open container. In an object, key must have run first, or there is no member to fill.
    bool Add(Json value)
    {
        if (m_Open.empty())
            m_Root = std::move(value);
        else if (m_Open.back().isObject)
            m_Open.back().members.back().second = std::move(value);
        else
            m_Open.back().elements.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject)
    {
        if (m_Open.size() >= kMaxDepth)
            throw JsonError("nested too deeply");
        m_Open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close()
    {
        // Taken off the stack before Add, so that Add sees the parent. For {"a": [1, 2]} the list
        // closes first and fills "a", then the object closes with nothing open and becomes the
        // root.
        Container closed = std::move(m_Open.back());
        m_Open.pop_back();
        return Add(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.elements)));
    }

    std::vector<Container> m_Open;
    Json m_Root;
};

std::string Quoted(const std::string& text)
{
    // Text beyond ASCII is written as it is, and invalid UTF-8 is replaced instead of making dump
    // throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// JSON has no words for these, and a null in their place would make the whole record unreadable.
std::string NonFiniteText(double value)
{
    return Quoted(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
}

std::string ScalarText(const Json& json)
{
    if (json.IsString())
        return Quoted(json.AsString());
    // Must come before IsNumber, which is true for integers as well: through a double, 5 would be
    // written as 5.0 and large values would lose digits.
    if (json.IsInteger())
        return std::to_string(json.AsInteger());
    if (json.IsNumber())
        return std::isfinite(json.AsDouble()) ? nlohmann::json(json.AsDouble()).dump() : NonFiniteText(json.AsDouble());
    if (json.IsBool())
        return json.AsBool() ? "true" : "false";
    return "null";
}

// What goes between the parts of one list or object.
struct Spacing
{
    std::string afterOpen;
    std::string comma;
    std::string colon;
    std::string beforeClose;
};

// Shared by all the layouts: the spacing says what goes between the parts, and writeChild writes
// each child, usually by recursing. Scalars ignore both.
template <class WriteChild>
std::string Compose(const Json& json, const Spacing& spacing, WriteChild writeChild)
{
    if (!json.IsArray() && !json.IsObject())
        return ScalarText(json);
    std::string body;
    const auto add = [&](const std::string& part) {
        // An empty body marks the first part, which works because no part is ever empty.
        body += (body.empty() ? spacing.afterOpen : spacing.comma) + part;
    };
    if (json.IsArray())
    {
        for (const Json& element : json.AsArray())
            add(writeChild(element));
        return "[" + body + spacing.beforeClose + "]";
    }
    for (const auto& [name, value] : json.AsObject())
        add(Quoted(name) + spacing.colon + writeChild(value));
    return "{" + body + spacing.beforeClose + "}";
}

std::string OneLine(const Json& json)
{
    return Compose(json, {"", ", ", ": ", ""}, OneLine);
}

std::string Indented(const Json& json, size_t indent)
{
    // Tried at every level, so a long list is broken up while its short elements stay whole. At an
    // indent of 4, a value of up to 106 bytes keeps to one line. A longer scalar is still written
    // unbroken, as Compose has nothing to split.
    if (std::string line = OneLine(json); indent + line.size() <= kMaxLineLength)
        return line;
    const std::string outer = "\n" + std::string(indent, ' ');
    const std::string inner = outer + std::string(kIndentWidth, ' ');
    // At an indent of 2, children start on new lines after 4 spaces and the closing bracket stands
    // after 2.
    return Compose(json, {inner, "," + inner, ": ", outer},
                   [&](const Json& child) { return Indented(child, indent + kIndentWidth); });
}

} // namespace

Json Json::Parse(std::string_view text)
{
    constexpr bool kNothingMayFollow = true;
    constexpr bool kAllowComments = true;
    TreeBuilder builder;
    // The builder reports failure by throwing JsonError, so reaching the next line means that the
    // whole text was read.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, kNothingMayFollow, kAllowComments);
    return builder.Take();
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try
    {
        return Parse(text);
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
    // Each child is dumped by the same method, without any spaces between the parts: {"a":[1,2]}.
    return Compose(*this, {"", ",", ":", ""}, [](const Json& child) { return child.Dump(); });
}

std::string Json::DumpPretty() const
{
    return Indented(*this, 0) + "\n";
}

} // namespace Engine

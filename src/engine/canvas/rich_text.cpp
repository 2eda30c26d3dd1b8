/*
 * Turns a label's text into a flat list of characters, each stored with the style of the tags open
 * around it. The loop offers the front of the remaining text to the open tags first, and only when
 * no valid tag stands there is one character decoded and stored. Each kind of tag has its own
 * stack, so bold and italic may overlap and close in either order.
 */
#include "engine/canvas/rich_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/canvas/utf8.h"

namespace Engine
{
namespace
{

constexpr uint32_t kLargestSize = 1000;

constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kNamedColors{{
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},
}};

std::optional<Color> ParseColor(std::string_view text)
{
    // A match swaps the name for its code, which equals no later name, so the loop may simply run
    // on. "red" becomes "#ff0000" and is then parsed like a code written in the tag.
    for (const auto& [name, code] : kNamedColors)
        if (text == name)
            text = code;
    return Color::Parse(text);
}

std::optional<float> ParseSize(std::string_view text)
{
    uint32_t size = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, size);
    // The digits must fill the whole value: "40px" leaves the pointer short of the end, "-5" and
    // an empty value give an error, and 1001 is over the limit.
    if (result.ec != std::errc() || result.ptr != end || size > kLargestSize)
        return std::nullopt;
    return static_cast<float>(size);
}

// The values of the open tags of one kind.
template <typename T>
class TagStack
{
public:
    bool Open(const std::optional<T>& value)
    {
        // A value that could not be parsed arrives here empty, and a ninth nested tag finds the
        // array full. Both are refused, which leaves the tag in the text as ordinary characters.
        if (!value || m_Depth == m_Values.size())
            return false;
        m_Values[m_Depth++] = *value;
        return true;
    }

    bool Close()
    {
        if (m_Depth == 0)
            return false;
        --m_Depth;
        return true;
    }

    std::optional<T> top() const { return m_Depth > 0 ? std::optional(m_Values[m_Depth - 1]) : std::nullopt; }

private:
    std::array<T, 8> m_Values{};
    size_t m_Depth = 0;
};

class OpenTags
{
public:
    // Takes a tag off the front of `text`, if one stands there.
    bool Consume(std::string_view& text)
    {
        // For "<b>x" the end is 2, so "b" is applied and three characters are removed. A refused
        // tag leaves the text untouched.
        const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    TextStyle style() const
    {
        // The first two stacks hold nothing but true, so having a top is the whole answer. Size
        // and colour take the innermost open value, or none.
        return {m_Bold.top().has_value(), m_Italic.top().has_value(), m_Size.top(), m_Color.top()};
    }

private:
    bool Apply(std::string_view tag)
    {
        if (tag.starts_with('/'))
            return Close(tag.substr(1));
        // Without an equals sign, npos + 1 wraps round to 0 and the value is the whole tag; it is
        // not used then, since both prefixes below contain the sign.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("size="))
            return m_Size.Open(ParseSize(value));
        if (tag.starts_with("color="))
            return m_Color.Open(ParseColor(value));
        return (tag == "b" && m_Bold.Open(true)) || (tag == "i" && m_Italic.Open(true));
    }

    bool Close(std::string_view name)
    {
        // The name is tested before the stack is touched, so a tag changes no stack but its own. A
        // closing tag with nothing open gives false and stays visible.
        return (name == "b" && m_Bold.Close()) || (name == "i" && m_Italic.Close()) ||
               (name == "size" && m_Size.Close()) || (name == "color" && m_Color.Close());
    }

    TagStack<bool> m_Bold;
    TagStack<bool> m_Italic;
    TagStack<float> m_Size;
    TagStack<Color> m_Color;
};

} // namespace

void ParseRichText(std::string_view text, bool readTags, std::vector<StyledCharacter>& out)
{
    out.clear();
    OpenTags tags;
    while (!text.empty())
        if (!readTags || !tags.Consume(text))
            out.push_back({Utf8::PopFront(text), tags.style()});
}

} // namespace Engine

#pragma once

#include <string>
#include <string_view>

namespace Vexlo::StringFormatter
{

// A text with the rich-text tags that will be wrapped round it, correctly nested.
class FormattedStringBuilder
{
public:
    FormattedStringBuilder() = default;
    FormattedStringBuilder(std::string text) : m_String(std::move(text)) {}
    FormattedStringBuilder(const char* text) : m_String(text) {}

    const std::string& String() const { return m_String; }

    void Append(std::string_view openingTag) { m_OpeningTags += openingTag; }
    // The tag pushed last closes first.
    void PushToEnd(std::string_view closingTag) { m_ClosingTags.insert(0, closingTag); }

    std::string Apply(const std::string& value) const { return m_OpeningTags + value + m_ClosingTags; }
    std::string ToString() const { return Apply(m_String); }
    operator std::string() const { return ToString(); }

private:
    std::string m_String;
    std::string m_OpeningTags;
    std::string m_ClosingTags;
};

} // namespace Vexlo::StringFormatter

/*
 * Puts rich-text tags round a builder's text. The overloads that take a reference hand their tag
 * pair to Wrap, and those that take a temporary reuse them and move the result out.
 */
#include "core/text/rich_text_extensions.h"

#include <fmt/format.h>

namespace Vexlo::StringFormatter::RichTextExtensions
{
namespace
{

// Opening tags grow at the back and closing tags at the front, which keeps them nested: bold, then
// red, gives "<b><color=red>x</color></b>".
FormattedStringBuilder& Wrap(FormattedStringBuilder& text, std::string_view openingTag, std::string_view closingTag)
{
    text.Append(openingTag);
    text.PushToEnd(closingTag);
    return text;
}

} // namespace

FormattedStringBuilder& Size(FormattedStringBuilder& text, int size)
{
    return Wrap(text, fmt::format("<size={}>", size), "</size>");
}

FormattedStringBuilder& Bold(FormattedStringBuilder& text)
{
    return Wrap(text, "<b>", "</b>");
}

FormattedStringBuilder& Italic(FormattedStringBuilder& text)
{
    return Wrap(text, "<i>", "</i>");
}

FormattedStringBuilder& Color(FormattedStringBuilder& text, std::string_view color)
{
    return Wrap(text, fmt::format("<color={}>", color), "</color>");
}

// Inside the function `text` has a name, so the call picks the reference overload. Returning by
// value lets the result outlive the temporary.
FormattedStringBuilder Size(FormattedStringBuilder&& text, int size)
{
    return std::move(Size(text, size));
}

FormattedStringBuilder Bold(FormattedStringBuilder&& text)
{
    return std::move(Bold(text));
}

FormattedStringBuilder Italic(FormattedStringBuilder&& text)
{
    return std::move(Italic(text));
}

FormattedStringBuilder Color(FormattedStringBuilder&& text, std::string_view color)
{
    return std::move(Color(text, color));
}

} // namespace Vexlo::StringFormatter::RichTextExtensions

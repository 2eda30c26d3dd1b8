#include "core/text/rich_text_extensions.h"

#include <fmt/format.h>

namespace Vexlo::StringFormatter::RichTextExtensions
{
namespace
{

FormattedStringBuilder Wrap(FormattedStringBuilder text, std::string_view openingTag, std::string_view closingTag)
{
    text.Append(openingTag);
    text.PushToEnd(closingTag);
    return text;
}

} // namespace

FormattedStringBuilder Size(FormattedStringBuilder text, int size)
{
    return Wrap(std::move(text), fmt::format("<size={}>", size), "</size>");
}

FormattedStringBuilder Bold(FormattedStringBuilder text)
{
    return Wrap(std::move(text), "<b>", "</b>");
}

FormattedStringBuilder Italic(FormattedStringBuilder text)
{
    return Wrap(std::move(text), "<i>", "</i>");
}

FormattedStringBuilder Color(FormattedStringBuilder text, std::string_view color)
{
    return Wrap(std::move(text), fmt::format("<color={}>", color), "</color>");
}

} // namespace Vexlo::StringFormatter::RichTextExtensions

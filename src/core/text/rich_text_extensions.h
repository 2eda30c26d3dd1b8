#pragma once

#include "core/text/formatted_string_builder.h"

// Styles for a text or a builder. The style applied first opens first: Red(Bold("x")) starts with <b>.
// A builder that has a name is styled in place and given back, so that calls chain on it; a text, or a builder
// made on the spot, comes back as a new builder.
namespace Vexlo::StringFormatter::RichTextExtensions
{

FormattedStringBuilder& Size(FormattedStringBuilder& text, int size);
FormattedStringBuilder& Bold(FormattedStringBuilder& text);
FormattedStringBuilder& Italic(FormattedStringBuilder& text);
// `color` is a name or a "#" code.
FormattedStringBuilder& Color(FormattedStringBuilder& text, std::string_view color);

FormattedStringBuilder Size(FormattedStringBuilder&& text, int size);
FormattedStringBuilder Bold(FormattedStringBuilder&& text);
FormattedStringBuilder Italic(FormattedStringBuilder&& text);
FormattedStringBuilder Color(FormattedStringBuilder&& text, std::string_view color);

// Called like a function: Red("x").
struct NamedColor
{
    std::string_view name;

    FormattedStringBuilder& operator()(FormattedStringBuilder& text) const { return Color(text, name); }
    FormattedStringBuilder operator()(FormattedStringBuilder&& text) const { return Color(std::move(text), name); }
};

inline constexpr NamedColor Aqua{"aqua"};
inline constexpr NamedColor Black{"black"};
inline constexpr NamedColor Blue{"blue"};
inline constexpr NamedColor Brown{"brown"};
inline constexpr NamedColor Cyan{"cyan"};
inline constexpr NamedColor DarkBlue{"darkblue"};
inline constexpr NamedColor Fuchsia{"fuchsia"};
inline constexpr NamedColor Green{"green"};
inline constexpr NamedColor Grey{"grey"};
inline constexpr NamedColor LightBlue{"lightblue"};
inline constexpr NamedColor Lime{"lime"};
inline constexpr NamedColor Magenta{"magenta"};
inline constexpr NamedColor Maroon{"maroon"};
inline constexpr NamedColor Navy{"navy"};
inline constexpr NamedColor Olive{"olive"};
inline constexpr NamedColor Orange{"orange"};
inline constexpr NamedColor Purple{"purple"};
inline constexpr NamedColor Red{"red"};
inline constexpr NamedColor Silver{"silver"};
inline constexpr NamedColor Teal{"teal"};
inline constexpr NamedColor White{"white"};
inline constexpr NamedColor Yellow{"yellow"};

} // namespace Vexlo::StringFormatter::RichTextExtensions

/*
 * Builds the kit's text. Label turns a TextStyle into a Text component, IconLabel sets such a
 * label beside an icon, and Caption finds one that has been built already.
 */
#include "ui/kit/kit.h"

namespace Vexlo::Kit
{

namespace
{

constexpr float kLabelWidth = 600.f;
// Shares of the font size.
constexpr float kLineHeight = 1.4f;
constexpr float kOutlineWidth = 0.09f;
constexpr float kShadowDrop = 0.07f;

} // namespace

Widget<Text> Label(SceneObject& parent, std::string name, std::string_view text, const TextStyle& style)
{
    // At a font size of 50 the box is 600 by 70.
    auto label = Box(parent, std::move(name), {kLabelWidth, style.size * kLineHeight}).With<Text>(text);
    label->fontSize = style.size;
    label->wrap = style.wraps;
    label->bold = true;
    if (style.outlined)
    {
        label->outlineWidth = kOutlineWidth;
        label->shadowOffset = {0.f, -kShadowDrop};
        label->outlineColor = label->shadowColor = kInk;
    }
    return label.Tint(style.color);
}

Widget<Text> Caption(SceneObject& widget)
{
    // Screens are built switched off, so a search of active objects alone could miss the label.
    Text* label = widget.GetInChildren<Text>(Search::IncludeInactive);
    return Widget(label ? *label : widget.Require<Text>());
}

Widget<Text> IconLabel(SceneObject& parent, std::string name, std::string_view icon, std::string_view text,
                       const TextStyle& style)
{
    auto row = Row(parent, name + "Row", style.size * 0.25f);
    Icon(row, icon, style.size * kLineHeight);
    auto label = Label(row, std::move(name), text, style);
    // Without wrapping, the fitter can shrink the label from 600 to its text, and the row closes
    // up round both.
    label->wrap = false;
    label.With<ContentSizeFitter>();
    // Placing the result moves the whole row, while its component is the label.
    return {row, *label};
}

} // namespace Vexlo::Kit

#pragma once

#include "ui/kit/widget.h"

namespace Vexlo
{

enum class HintTail
{
    Up,
    Down,
};

// One line of advice in a bobbing speech bubble, 130 high. The widget's own rectangle is the room that the bubble bobs
// in; its tail reaches out of that.
Kit::Widget<RectTransform> BuildHintBubble(SceneObject& parent, std::string name, std::string_view text, float width,
                                           HintTail tail);
// A hand whose fingertip is the widget's own place, swaying as `Sway` does.
Kit::Widget<RectTransform> BuildHintHand(SceneObject& parent, std::string name, const Vec2& reach, float seconds);

} // namespace Vexlo

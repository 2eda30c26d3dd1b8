/*
 * Builds the two moving hints of the tutorials, a speech bubble and a pointing hand. In both the
 * swaying part is a child of a still box, so the caller can place the returned box without
 * disturbing the motion.
 */
#include "ui/tutorial/hint_bubble.h"

#include "ui/kit/kit.h"
#include "ui/widgets/sway.h"

namespace Vexlo
{
namespace
{

constexpr float kBubbleHeight = 130.f;
constexpr float kBob = 7.f; // up and down
const Vec2 kFingertip{0.38f, 0.92f};

} // namespace

Kit::Widget<RectTransform> BuildHintBubble(SceneObject& parent, std::string name, std::string_view text, float width,
                                           HintTail tail)
{
    auto hint = Kit::Box(parent, std::move(name), {width, kBubbleHeight + 2.f * kBob});
    auto bubble = Kit::Plate(hint, "bubble", "bubble", {width, kBubbleHeight});
    bubble.With<Sway>(Vec2(0.f, kBob), 1.3f);
    Kit::Label(bubble, "txtHint", text, Kit::kFigure.Sized(50.f)).Fill(30, 6, 30, 14);

    const bool isUp = tail == HintTail::Up;
    auto point = Kit::Plate(bubble, "tail", isUp ? "hud/bubble_tail_up" : "bubble_tail", {64, 44});
    // The tail sits 73 units from the bubble's middle, 65 + 8, above it for Up and below it for
    // Down.
    point.At(0, (isUp ? 1.f : -1.f) * (kBubbleHeight / 2.f + 8.f));
    return hint;
}

Kit::Widget<RectTransform> BuildHintHand(SceneObject& parent, std::string name, const Vec2& reach, float seconds)
{
    auto hand = Kit::Box(parent, std::move(name));
    // The pivot is the fingertip, so the turn leaves that point in place.
    Kit::Icon(hand, "hand", 190).Pivot(kFingertip.x, kFingertip.y).Turn(22).With<Sway>(reach, seconds);
    return hand;
}

} // namespace Vexlo

/*
 * Turns pointer events into taps and shows a press as a squash. Nothing is animated step by step:
 * each change of the pressed state records the time and the squash at that moment, and the present
 * squash is worked out from these whenever the control is drawn.
 */
#include "engine/canvas/selectable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/loop/time.h"

namespace Engine
{
namespace
{

constexpr float kPressRate = 45.f;     // a second; higher squashes sooner
constexpr float kReleaseDecay = 14.f;  // a second; higher settles sooner
constexpr float kReleaseWobble = 26.f; // radians a second
constexpr float kAtRest = 0.002f;

} // namespace

bool Selectable::IsUsable() const
{
    // The walk starts at the control's own object. A disabled group blocks nothing.
    for (const SceneObject* node = &object(); node; node = node->parent())
        if (const CanvasGroup* group = node->Get<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return m_IsInteractable && isRunning();
}

void Selectable::Affect(CanvasContext& context) const
{
    if (!m_IsInteractable)
        context.tint = context.tint * disabledTint;

    const float squash = Squash();
    if (std::abs(squash) < kAtRest)
        return;
    const Vec3 centre = object().TransformPoint({rectTransform().rect().center(), 0.f});
    const Vec3 scale(Lerp(Vec2(1.f), pressedScale, squash), 1.f);
    // Moves the centre to the origin, scales, and moves it back, so that the control shrinks
    // towards its middle.
    context.worldToPicture = glm::translate(glm::scale(glm::translate(context.worldToPicture, centre), scale), -centre);
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    SetPressed(IsUsable());
}

void Selectable::OnPointerUp()
{
    SetPressed(false);
}

void Selectable::OnPointerClick()
{
    // Asked again, because the control may have become unusable since the press.
    if (IsUsable())
        OnTapped();
}

void Selectable::OnDisable()
{
    m_IsPressed = false;
    m_SquashAtChange = 0.f;
}

float Selectable::Squash() const
{
    const auto elapsed = static_cast<float>(Time::unscaledTime() - m_ChangeTime);
    if (m_IsPressed)
        return Lerp(1.f, m_SquashAtChange, std::exp(-kPressRate * elapsed));
    // Starts at the recorded squash and first passes 0 after about 0.06 s, then swings with ever
    // less reach.
    return m_SquashAtChange * std::exp(-kReleaseDecay * elapsed) * std::cos(kReleaseWobble * elapsed);
}

void Selectable::SetPressed(bool isPressed)
{
    // Must come first, since it reads the old time and state. Starting from the present squash
    // keeps a quick second press from jumping.
    m_SquashAtChange = Squash();
    m_ChangeTime = Time::unscaledTime();
    m_IsPressed = isPressed;
}

} // namespace Engine

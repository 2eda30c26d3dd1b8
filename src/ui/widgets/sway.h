#pragma once

#include "core/prelude.h"
#include "engine/canvas/rect_transform.h"

namespace Vexlo
{

// Moves its rectangle to and fro about the place it was given. It goes up and down twice for each time across, so
// that a reach on both axes draws a figure of eight.
class Sway : public Component
{
public:
    // Canvas units to each side, and seconds for one rise and fall.
    Sway(const Vec2& reach, float seconds) : m_Reach(reach), m_Seconds(seconds) {}

    void OnUpdate() override
    {
        const double angle = Time::unscaledTime() / m_Seconds * kPi;
        const Vec2 offset = m_Reach * Vec2(std::sin(angle), std::sin(2.0 * angle));
        RectTransform& rect = object().Require<RectTransform>();
        rect.SetAnchoredPosition(rect.anchoredPosition() + offset - std::exchange(m_Offset, offset));
    }

private:
    Vec2 m_Reach;
    float m_Seconds;
    Vec2 m_Offset{0.f};
};

} // namespace Vexlo

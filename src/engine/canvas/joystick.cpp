/*
 * Turns a held finger into a tilt, measured from a centre that is set on the press and dragged
 * along past full reach. Press, hold and release all end in UpdateLook, which moves the base and
 * knob to match.
 */
#include "engine/canvas/joystick.h"

namespace Engine
{
namespace
{

// The sine of 22.5 degrees, which parts the eight directions evenly.
constexpr float kSnapThreshold = 0.3827f;

} // namespace

Vec2 Joystick::Direction() const
{
    if (glm::length(m_Tilt) <= deadZone)
        return Vec2(0.f);
    // With both axes snapped, a heading of (0.95, 0.31) reads (1, 0) and (0.8, 0.6) reads (1, 1).
    const Vec2 snapped = glm::sign(m_Tilt) * glm::step(kSnapThreshold, glm::abs(glm::normalize(m_Tilt)));
    return glm::mix(m_Tilt, snapped, glm::bvec2(snapX, snapY));
}

void Joystick::OnPointerDown(const PointerEvent& event)
{
    m_IsHeld = true;
    m_Centre = rectTransform().ScreenToLocal(event.position);
    OnPointerHeld(event);
}

void Joystick::OnPointerHeld(const PointerEvent& event)
{
    // After a release by the game the finger may still be down, and its events must not bring the
    // tilt back.
    if (!m_IsHeld)
        return;
    const Vec2 finger = rectTransform().ScreenToLocal(event.position);
    m_Tilt = (finger - m_Centre) / radius;
    if (glm::length(m_Tilt) > 1.f)
    {
        m_Tilt = glm::normalize(m_Tilt);
        // With radius 110, a finger 165 to the right has its tilt cut from 1.5 to 1 and pulls the
        // centre 55 along.
        m_Centre = finger - m_Tilt * radius;
    }
    UpdateLook();
}

void Joystick::OnPointerUp()
{
    m_IsHeld = false;
    m_Tilt = Vec2(0.f);
    UpdateLook();
}

void Joystick::UpdateLook()
{
    if (background)
    {
        background->object().SetActive(m_IsHeld);
        background->object().SetLocalPosition({m_Centre, 0.f});
    }
    if (handle)
        handle->SetAnchoredPosition(m_Tilt * radius);
}

} // namespace Engine

#pragma once

#include "engine/canvas/pointer_handler.h"

namespace Engine
{

// A stick that appears wherever the finger lands in its rectangle, and is pulled along when the finger goes
// further than the stick reaches, so that turning back takes effect at once.
class Joystick : public PointerHandler
{
public:
    // The base, a child of this object that shows while the stick is held, and the knob, a child of the base.
    // Both may be empty.
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    float radius = 110.f;   // canvas units from the centre to full tilt
    float deadZone = 0.08f; // the share of the radius that counts as centred
    // A snapped axis reads only -1, 0 or 1.
    bool snapX = false;
    bool snapY = false;

    // At most 1 long unless snapped, and zero while untouched.
    Vec2 Direction() const;
    bool isHeld() const { return m_IsHeld; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override;
    // The game may call it too: the stick then stays centred until the next press.
    void OnPointerUp() override;
    bool WantsDrag(const PointerEvent&) const override { return true; }

    void OnEnable() override { OnPointerUp(); }
    void OnDisable() override { OnPointerUp(); }

private:
    void UpdateLook();

    bool m_IsHeld = false;
    Vec2 m_Centre{0.f};
    Vec2 m_Tilt{0.f};
};

} // namespace Engine

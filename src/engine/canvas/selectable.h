#pragma once

#include "engine/canvas/pointer_handler.h"

namespace Engine
{

// A control that is tapped. It squashes under the finger and is dimmed while it is not interactable; both are
// only drawn, so that they never fight with a tween of the object's scale or colour.
class Selectable : public PointerHandler
{
public:
    // Its size while it is held; (1, 1) for a control that should keep still.
    Vec2 pressedScale{0.95f, 0.9f};
    Color disabledTint{0.62f, 0.62f, 0.68f, 1.f};

    bool interactable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) { m_IsInteractable = isInteractable; }
    // Running and interactable, and so is every canvas group above it.
    bool IsUsable() const;

    void Affect(CanvasContext& context) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp() override;
    void OnPointerClick() final;
    void OnDisable() override;

protected:
    virtual void OnTapped() = 0;

private:
    // 0 at rest and 1 fully pressed; it swings a little below 0 after a release.
    float Squash() const;
    void SetPressed(bool isPressed);

    bool m_IsInteractable = true;
    bool m_IsPressed = false;
    float m_SquashAtChange = 0.f;
    double m_ChangeTime = 0.0;
};

} // namespace Engine

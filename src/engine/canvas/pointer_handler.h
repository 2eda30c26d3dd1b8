#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine
{

// Positions are in screen pixels.
struct PointerEvent
{
    Vec2 position;
    Vec2 pressPosition;
};

// An element that answers the finger, within its own rectangle and on whatever lies below it in the tree.
class PointerHandler : public CanvasElement
{
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Every frame between down and up, wherever the finger is.
    virtual void OnPointerHeld(const PointerEvent& /*event*/) {}
    // Also when the press is called off.
    virtual void OnPointerUp() {}
    // After `OnPointerUp`, when the finger was lifted over this element.
    virtual void OnPointerClick() {}
    // Asked, from the pressed element upwards, once the finger has moved: the first that says yes has the press.
    virtual bool WantsDrag(const PointerEvent& /*event*/) const { return false; }

    bool catchesPointer() const override { return true; }
};

} // namespace Engine

#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/math/color.h"

#include <optional>

namespace Engine
{

class Canvas;
class Painter;

// What an object hands down to everything below it.
struct CanvasContext
{
    const Canvas* root = nullptr;
    int sortingOrder = 0;
    Mat4 worldToScreen{1.f};
    // The same with a pressed button's squash, which is only seen: the finger still finds the button where it was.
    Mat4 worldToPicture{1.f};
    Color tint;
    std::optional<Rect> clip; // screen pixels
    bool hasRaycaster = false;
    bool blocksRaycasts = true;
};

// A component that takes part in a canvas. Adding one gives the object a `RectTransform`.
class CanvasElement : public Component
{
public:
    RectTransform& rectTransform() const { return *m_RectTransform; }

    // Changes how this object and those below it are drawn and hit.
    virtual void Affect(CanvasContext& /*context*/) const {}
    // In the object's own space. Called only when a frame is really drawn, so it must not drive the game.
    virtual void Paint(Painter& /*painter*/) {}
    // Whether the finger stops at this element's rectangle.
    virtual bool catchesPointer() const { return false; }

    void OnAttach() override { m_RectTransform = object().GetOrAdd<RectTransform>(); }

private:
    Ref<RectTransform> m_RectTransform;
};

} // namespace Engine

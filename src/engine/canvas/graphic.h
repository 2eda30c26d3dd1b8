#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine
{

// An element that is seen. A kind of graphic overrides `Paint` and draws in `paintColor()`; a plain one draws
// nothing and only stops the finger.
class Graphic : public CanvasElement
{
public:
    bool raycastTarget = true;
    // A second factor of the colour, for effects that must not disturb the first.
    Color rendererColor;

    const Color& color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    bool catchesPointer() const override { return raycastTarget; }

protected:
    Color paintColor() const { return m_Color * rendererColor; }

private:
    Color m_Color;
};

} // namespace Engine

#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine
{

// Fades, or takes away from the finger, an object and all below it.
class CanvasGroup final : public CanvasElement
{
public:
    // Off: the controls below still stop the finger, but do nothing.
    bool interactable = true;
    // Off: the finger passes through. An alpha of 0 alone does not let it.
    bool blocksRaycasts = true;

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }

    void Affect(CanvasContext& context) const override
    {
        context.tint.a *= m_Alpha;
        context.blocksRaycasts = context.blocksRaycasts && blocksRaycasts;
    }

private:
    float m_Alpha = 1.f;
};

} // namespace Engine

#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace Engine
{

// A sprite in a rectangle, or plain colour when there is none. A sprite that has borders is sliced.
class Image final : public Graphic
{
public:
    // Which part `fillAmount` leaves.
    enum class Fill
    {
        Horizontal, // from the left
        Vertical,   // from the bottom
        Radial,     // clockwise from the top
    };

    explicit Image(Sprite sprite = {}) : m_Sprite(std::move(sprite)) {}

    Fill fillMethod = Fill::Horizontal;
    // From the other end, or anticlockwise.
    bool fillReversed = false;
    // A sprite with no borders keeps its shape, centred in the rectangle.
    bool preserveAspect = false;
    // The borders are drawn at this many times their size.
    float sliceScale = 1.f;

    const Sprite& sprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = amount > 0.f ? std::min(amount, 1.f) : 0.f; }
    // Gives the rectangle the sprite's own size.
    void SetNativeSize() { rectTransform().SetSize(m_Sprite.size()); }

    void Paint(Painter& painter) override;

private:
    bool isSliced() const;
    Rect Area() const;
    void PaintWhole(Painter& painter) const;
    void PaintStrip(Painter& painter) const;
    void PaintSector(Painter& painter, float fromTurn, float toTurn) const;

    Sprite m_Sprite;
    float m_FillAmount = 1.f;
};

} // namespace Engine

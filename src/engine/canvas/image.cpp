/*
 * Draws a sprite, or plain colour without one, in part when the fill amount is below 1. A partial
 * fill puts cuts on the painter and then paints the whole image, so sliced, unsliced and plain
 * images share the same fill code. The cuts end with the method that made them.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/painter.h"

namespace Engine
{
namespace
{

constexpr float kHalfTurn = 0.5f;

} // namespace

void Image::Paint(Painter& painter)
{
    if (m_FillAmount == 1.f)
        PaintWhole(painter);
    else if (fillMethod != Fill::Radial)
        PaintStrip(painter);
    else
    {
        // Two cuts can leave no more than half a turn.
        PaintSector(painter, 0.f, std::min(m_FillAmount, kHalfTurn));
        // At 0.75 the first call paints turns 0 to 0.5 and this one 0.5 to 0.75; at 0.5 or less
        // this one returns at once.
        PaintSector(painter, kHalfTurn, m_FillAmount);
    }
}

bool Image::isSliced() const
{
    return m_Sprite && m_Sprite.borders().leftBottom + m_Sprite.borders().rightTop != Vec2(0.f);
}

Rect Image::Area() const
{
    Rect area = rectTransform().rect();
    if (!preserveAspect || !m_Sprite || isSliced())
        return area;
    // A 50 by 50 sprite in a 200 by 100 area has room (4, 2), so it is drawn 100 by 100.
    const Vec2 room = area.size() / m_Sprite.size();
    return Rect::Around(area.center(), m_Sprite.size() * std::min(room.x, room.y));
}

void Image::PaintWhole(Painter& painter) const
{
    if (isSliced())
        painter.DrawSliced(m_Sprite, Area(), paintColor(), sliceScale);
    else if (m_Sprite)
        painter.DrawSprite(m_Sprite, Area(), paintColor());
    else
        painter.DrawRect(Area(), paintColor());
}

void Image::PaintStrip(Painter& painter) const
{
    const Rect area = Area();
    const Vec2 axis = fillMethod == Fill::Horizontal ? Vec2(1.f, 0.f) : Vec2(0.f, 1.f);
    const Vec2 end = Lerp(area.min, area.max, fillReversed ? 1.f - m_FillAmount : m_FillAmount);
    const Painter::Cut cut(painter, end, fillReversed ? axis : -axis);
    PaintWhole(painter);
}

void Image::PaintSector(Painter& painter, float fromTurn, float toTurn) const
{
    if (toTurn <= fromTurn)
        return;
    // The way the hand of a clock travels at that share of a turn.
    const auto travel = [this](float turn) {
        // Turn 0 gives (1, 0), the hand at the top moving right; turn 0.25 gives (0, -1).
        const float angle = turn * 2.f * kPi;
        return Vec2(fillReversed ? -std::cos(angle) : std::cos(angle), -std::sin(angle));
    };
    const Painter::Cut start(painter, Area().center(), travel(fromTurn));
    const Painter::Cut end(painter, Area().center(), -travel(toTurn));
    PaintWhole(painter);
}

} // namespace Engine

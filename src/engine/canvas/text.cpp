#include "engine/canvas/text.h"

#include "engine/canvas/painter.h"

namespace Engine
{

Text::Text(std::string_view text)
{
    raycastTarget = false;
    SetText(text);
}

void Text::SetText(std::string_view text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    m_Layout.SetText(m_Text, m_IsRich);
}

void Text::SetRichText(bool isRich)
{
    m_IsRich = isRich;
    m_Layout.SetText(m_Text, m_IsRich);
}

Vec2 Text::PreferredSize()
{
    return Arrange(fontSize).extent();
}

const TextLayout& Text::Layout()
{
    return Arrange(fontSize * shrinkLimit);
}

const TextLayout& Text::Arrange(float minFontSize)
{
    m_Layout.Arrange({rectTransform().size(), alignment, fontSize, minFontSize, lineSpacing, wrap, bold});
    return m_Layout;
}

// All shadows, then all outlines, then all faces: no letter's outline may cut into its neighbour.
void Text::Paint(Painter& painter)
{
    const TextLayout& layout = Layout();
    if (shadowOffset != Vec2(0.f))
        PaintBacking(painter, shadowOffset, shadowColor);
    if (outlineWidth > 0.f)
        PaintBacking(painter, Vec2(0.f), outlineColor);

    const Vec2 corner = rectTransform().rect().min;
    for (const TextLayout::Glyph& glyph : layout.glyphs())
    {
        const auto& tagged = glyph.style.color;
        painter.DrawGlyph(glyph, corner, 0.f, tagged ? tagged->WithAlpha(tagged->a * paintColor().a) : paintColor());
    }
}

void Text::PaintBacking(Painter& painter, const Vec2& offset, const Color& color)
{
    // It fades faster than the face, through which it would otherwise show as a dark stain.
    const float alpha = color.a * paintColor().a * paintColor().a;
    const Vec2 corner = rectTransform().rect().min;
    for (const TextLayout::Glyph& glyph : m_Layout.glyphs())
        painter.DrawGlyph(glyph, corner + offset * glyph.size, outlineWidth, color.WithAlpha(alpha));
}

} // namespace Engine

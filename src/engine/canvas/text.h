#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

#include <string>

namespace Engine
{

// A label. It reads the tags of rich_text.h, and lets the finger through unless told otherwise.
class Text final : public Graphic
{
public:
    explicit Text(std::string_view text = {});

    float fontSize = 48.f; // canvas units
    // The text shrinks, as far as this share of its size, until it fits the rectangle. 1 never shrinks it.
    float shrinkLimit = 0.4f;
    // Where the text stands in the rectangle: 0 is left or bottom, 1 right or top.
    Vec2 alignment{0.5f};
    bool wrap = false;
    bool bold = false;
    float lineSpacing = 1.f;

    // These two lengths are shares of the font size, so that a style suits every size; 0.08 is a chunky outline.
    float outlineWidth = 0.f;
    Vec2 shadowOffset{0.f};
    Color outlineColor = kBlack;
    Color shadowColor = kBlack;

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text);
    // Off: tags are shown as they are written.
    void SetRichText(bool isRich);

    // The room that the text wants at full size. Wrapped text keeps the rectangle's width.
    Vec2 PreferredSize();
    // As it is drawn, measured from the rectangle's bottom left.
    const TextLayout& Layout();

    void Paint(Painter& painter) override;

private:
    const TextLayout& Arrange(float minFontSize);
    void PaintBacking(Painter& painter, const Vec2& offset, const Color& color);

    std::string m_Text;
    bool m_IsRich = true;
    TextLayout m_Layout;
};

} // namespace Engine

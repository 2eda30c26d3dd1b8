#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/screen_mapping.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text_layout.h"

#include <array>

namespace Engine
{

class Atlas;
struct AtlasRegion;
class DrawList2D;

// Draws one element in its object's own space. It applies what the element inherits: place, tint and mask.
class Painter
{
public:
    // While it lives, only the side of a line to which `inward` points is painted.
    class Cut
    {
    public:
        Cut(Painter& painter, const Vec2& pointOnLine, const Vec2& inward);
        ~Cut() { --m_Painter.m_CutCount; }
        Cut(const Cut&) = delete;
        Cut& operator=(const Cut&) = delete;

    private:
        Painter& m_Painter;
    };

    Painter(DrawList2D& list, Atlas& atlas, const CanvasContext& context, const SceneObject& object);

    void DrawRect(const Rect& area, const Color& color);
    void DrawSprite(const Sprite& sprite, const Rect& area, const Color& color);
    // `area` is in the space that `placement` puts into the object's.
    void DrawSprite(const Sprite& sprite, const Rect& area, const Color& color, const Mat4& placement);
    // The borders are drawn at `borderScale` times their size, or smaller when they would not fit.
    void DrawSliced(const Sprite& sprite, const Rect& area, const Color& color, float borderScale = 1.f);
    // Grown all round by `outline` ems.
    void DrawGlyph(const TextLayout::Glyph& glyph, const Vec2& offset, float outline, const Color& color);

    // From here on colours are added to what lies below, times `strength`. 0 goes back to covering it.
    void SetGlow(float strength) { m_Glow = strength; }

private:
    static constexpr size_t kMaxCuts = 4;

    struct Line
    {
        Vec2 point;
        Vec2 inward;
    };

    struct Polygon;

    void SetPlacement(const Mat4& localToScreen);
    bool Shows(const Rect& area, const Color& color) const;
    // `part` is the share of the region to use, from (0, 0) at its bottom left.
    void DrawRegion(const AtlasRegion& region, const Rect& area, const Color& color, const Rect& part);

    DrawList2D& m_List;
    Atlas& m_Atlas;
    const CanvasContext& m_Context;
    Mat4 m_LocalToScreen;
    ScreenMapping m_Mapping;
    float m_PixelsPerUnit = 1.f;
    float m_Glow = 0.f;
    std::array<Line, kMaxCuts> m_Cuts;
    size_t m_CutCount = 0;
};

} // namespace Engine

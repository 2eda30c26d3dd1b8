/*
 * Turns rectangles, sprites and glyphs into textured triangles on the draw list. A drawing call
 * first drops what cannot be seen, then asks the atlas for a picture at a fitting pixel size;
 * DrawRegion clips the area by the live cuts, adds tint and glow, and emits a fan. The mapping and
 * the pixels per unit belong to the current placement, so code that swaps them for one drawing
 * puts them back. The list, atlas and context are held by reference and must outlive the painter.
 */
#include "engine/canvas/painter.h"

#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas.h"
#include "engine/input/screen.h"
#include "engine/render/draw_list.h"

namespace Engine
{
namespace
{

const Rect kWhole{Vec2(0.f), Vec2(1.f)};
// How far an italic glyph leans for each unit of height.
constexpr float kItalicSlant = 0.2f;
// What grows in from nothing is rasterised no smaller than this share of its size.
constexpr float kSmallestRasterScale = 0.5f;

// Triangles that share corner 0. Four corners and four cuts give at most eight corners, thus six
// triangles or 18 indices; this must grow with kMaxCuts.
constexpr std::array<uint16_t, 18> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};

// With premultiplied blending, a colour that has no alpha is added to what lies below.
Pixel VertexColor(const Color& color, float glow)
{
    if (glow <= 0.f)
        return Pixel::From(color);
    // The strength goes in through alpha before the conversion, and alpha is cleared only after
    // it; the other order would lose the strength.
    Pixel pixel = Pixel::From(color.WithAlpha(color.a * glow));
    pixel.a = 0;
    return pixel;
}

// An object's scale counts only to the nearest power of two, so that a punch or a pop makes no new pictures.
float SteadyPixelsPerUnit(const ScreenMapping& mapping, const Canvas& root)
{
    if (root.mode() == Canvas::Mode::WorldSpace)
        return mapping.pixelsPerUnit();
    // The lower bound also keeps the logarithm finite when an object is scaled to zero. A relative
    // scale of 1.3 rounds to 1, and 1.5 rounds to 2.
    const float scale = std::max(mapping.pixelsPerUnit() / root.scaleFactor(), kSmallestRasterScale);
    return root.scaleFactor() * std::exp2(std::round(std::log2(scale)));
}

} // namespace

// Convex; each cut adds one corner at most.
struct Painter::Polygon
{
    std::array<Vec2, 4 + kMaxCuts> corners;
    size_t count = 0;

    // Walks the edges, keeping corners on the inward side and adding a point where an edge crosses
    // the line. Depths of 3 and -1 cross at 3 / 4 of the edge.
    Polygon CutBy(const Line& line) const
    {
        Polygon kept;
        for (size_t i = 0; i < count; ++i)
        {
            const Vec2& from = corners[i];
            const Vec2& to = corners[(i + 1) % count];
            const float fromDepth = glm::dot(from - line.point, line.inward);
            const float toDepth = glm::dot(to - line.point, line.inward);
            // A corner exactly on the line is kept here, and its zero product below adds no second
            // copy of it.
            if (fromDepth >= 0.f)
                kept.corners.at(kept.count++) = from;
            if (fromDepth * toDepth < 0.f)
                kept.corners.at(kept.count++) = Lerp(from, to, fromDepth / (fromDepth - toDepth));
        }
        return kept;
    }
};

Painter::Cut::Cut(Painter& painter, const Vec2& pointOnLine, const Vec2& inward) : m_Painter(painter)
{
    // Cuts form a stack: the destructor merely lowers the count, so the newest must end first. A
    // fifth cut throws here, before the count is raised.
    painter.m_Cuts.at(painter.m_CutCount) = {pointOnLine, inward};
    ++painter.m_CutCount;
}

Painter::Painter(DrawList2D& list, Atlas& atlas, const CanvasContext& context, const SceneObject& object)
    : m_List(list), m_Atlas(atlas), m_Context(context), m_LocalToScreen(context.worldToPicture * object.worldMatrix())
{
    SetPlacement(m_LocalToScreen);
    m_List.SetScissor(context.clip);
}

void Painter::DrawRect(const Rect& area, const Color& color)
{
    if (Shows(area, color))
        DrawRegion(m_Atlas.Blank(), area, color, kWhole);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const Color& color)
{
    if (!sprite || !Shows(area, color))
        return;
    // The axis that is stretched more decides the resolution, so neither axis gets too few pixels.
    // The absolute value lets a mirrored area count by its real size.
    const Vec2 stretch = glm::abs(area.size()) / sprite.size();
    DrawRegion(m_Atlas.Find(sprite, std::max(stretch.x, stretch.y) * m_PixelsPerUnit), area, color, kWhole);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const Color& color, const Mat4& placement)
{
    // The placement applies first, then the object's own transform. Setting it also updates the
    // pixels per unit, so the atlas picture fits the final size.
    SetPlacement(m_LocalToScreen * placement);
    DrawSprite(sprite, area, color);
    SetPlacement(m_LocalToScreen);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, const Color& color, float borderScale)
{
    if (!sprite || area.isEmpty() || !Shows(area, color))
        return;
    const auto& [low, high] = sprite.borders();
    const AtlasRegion& region = m_Atlas.Find(sprite, borderScale * m_PixelsPerUnit);
    // The axes shrink separately. Borders of 40 and 40 in a width of 60 get scale 0.75, thus 30
    // each, and the middle column has no width left. The lower bound of 1 avoids dividing by zero
    // where there are no borders.
    const Vec2 scale = glm::min(Vec2(borderScale), area.size() / glm::max(low + high, 1.f));

    const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
    // The shares come from the sprite's own size, so shrinking the borders on the screen does not
    // change which part of the picture they show.
    const std::array shares{Vec2(0.f), low / sprite.size(), 1.f - high / sprite.size(), Vec2(1.f)};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawRegion(region, cell(edges), color, cell(shares));
        }
}

void Painter::DrawGlyph(const TextLayout::Glyph& glyph, const Vec2& offset, float outline, const Color& color)
{
    const Vec2 pen = glyph.pen + offset;
    // A rough box of three ems around the pen, tested before the atlas is asked for the glyph.
    if (!Shows(Rect::Around(pen, Vec2(glyph.size * 3.f)), color))
        return;
    const Atlas::Glyph& picture =
        m_Atlas.Find(glyph.character, glyph.style.bold, glyph.size * m_PixelsPerUnit, outline);

    const ScreenMapping upright = m_Mapping;
    if (glyph.style.italic)
    {
        Mat4 lean(1.f);
        lean[1].x = kItalicSlant;
        // Shifts the slant so that the height of the pen stays put: a point 10 units above it
        // moves 2 to the right.
        lean[3].x = -kItalicSlant * pen.y;
        m_Mapping = ScreenMapping(m_LocalToScreen * lean);
    }
    DrawRegion(picture.region, {pen + picture.box.min * glyph.size, pen + picture.box.max * glyph.size}, color, kWhole);
    m_Mapping = upright;
}

void Painter::SetPlacement(const Mat4& localToScreen)
{
    m_Mapping = ScreenMapping(localToScreen);
    // Zero marks a placement that cannot be seen; Shows then refuses everything.
    m_PixelsPerUnit = m_Mapping.isVisible() ? SteadyPixelsPerUnit(m_Mapping, *m_Context.root) : 0.f;
}

bool Painter::Shows(const Rect& area, const Color& color) const
{
    const Rect window = m_Context.clip.value_or(Rect{Vec2(0.f), Screen::size()});
    return m_PixelsPerUnit > 0.f && color.a * m_Context.tint.a > 0.f && m_Mapping.ToScreen(area).Overlaps(window);
}

void Painter::DrawRegion(const AtlasRegion& region, const Rect& area, const Color& color, const Rect& part)
{
    // An area without width or height would divide by zero in the shares below.
    if (!region.texture || area.width() == 0.f || area.height() == 0.f)
        return;
    Polygon polygon{{area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}, 4};
    for (size_t i = 0; i < m_CutCount; ++i)
        polygon = polygon.CutBy(m_Cuts[i]);
    if (polygon.count < 3)
        return;

    const Pixel pixel = VertexColor(color * m_Context.tint, m_Glow);
    std::array<Vertex2D, 4 + kMaxCuts> vertices;
    for (size_t i = 0; i < polygon.count; ++i)
    {
        // The share follows the position of the corner in the uncut area, so a cut crops the
        // picture instead of squeezing it.
        const Vec2 share = glm::mix(part.min, part.max, (polygon.corners[i] - area.min) / area.size());
        vertices[i] = {m_Mapping.ToScreen(polygon.corners[i]), glm::mix(region.uvMin, region.uvMax, share), pixel};
    }
    m_List.SetTexture(region.texture);
    m_List.AddTriangles(std::span(vertices).first(polygon.count), std::span(kFan).first((polygon.count - 2) * 3));
}

} // namespace Engine

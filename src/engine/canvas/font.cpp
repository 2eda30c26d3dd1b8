/*
 * Measures characters in ems and turns them into white bitmaps through FreeType. Rasterise
 * thickens the glyph's outline, renders it, copies it into a bitmap with a margin and, if an
 * outline is wanted, grows the result by that radius. Get hands out one shared instance; although
 * Rasterise is const, it changes the face's size and glyph slot, so calls must not overlap.
 */
#include "engine/canvas/font.h"

#include "engine/canvas/font_files.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace Engine
{
namespace
{

// Ems added to every stem: even the face's boldest cut is too light for a toy-like look.
constexpr float kRegularWeight = 0.04f;
constexpr float kBoldWeight = 0.062f;
// FreeType gives outline coordinates in 64ths of a pixel.
constexpr float kFixedPointOne = 64.f;

float WeightOf(bool bold)
{
    return bold ? kBoldWeight : kRegularWeight;
}

Pixel White(uint8_t coverage)
{
    // White with its colour already multiplied by alpha: half coverage is 128 in all four
    // channels.
    return {coverage, coverage, coverage, coverage};
}

Bitmap CopyWithMargin(const FT_Bitmap& source, int margin)
{
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    Bitmap copy(width + 2 * margin, height + 2 * margin);
    // Rows lie `pitch` bytes apart, which can be more than the width.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            copy.At(x + margin, y + margin) = White(source.buffer[y * source.pitch + x]);
    return copy;
}

// Reads the four neighbours, so the pixel must not lie on the bitmap's border; the loops in Grow
// keep one pixel away.
bool IsOnEdge(const Bitmap& shape, int x, int y)
{
    const auto isEmpty = [&](int dx, int dy) { return shape.At(x + dx, y + dy).a == 0; };
    return !isEmpty(0, 0) &&
           (shape.At(x, y).a < 255 || isEmpty(-1, 0) || isEmpty(1, 0) || isEmpty(0, -1) || isEmpty(0, 1));
}

void StampDisc(Bitmap& target, int centreX, int centreY, float radius)
{
    const int reach = static_cast<int>(radius);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
        {
            Pixel& pixel = target.At(centreX + dx, centreY + dy);
            if (pixel.a == 255)
                continue;
            // Fades over the last pixel: a radius of 2.5 gives 1 at distance 1 and 0.5 at distance
            // 2. Taking the maximum keeps a later disc from thinning an earlier one.
            const float coverage = std::clamp(radius - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
            pixel = White(std::max(pixel.a, static_cast<uint8_t>(coverage * 255.f)));
        }
}

// Rolls a disc along the edge. Stroking the curves instead leaves pinholes in counters narrower than the stroke.
Bitmap Grow(const Bitmap& shape, float radius)
{
    // Edges are sought in the untouched shape while discs go into the copy, or each new rim would
    // grow again.
    Bitmap grown = shape;
    for (int y = 1; y < shape.height() - 1; ++y)
        for (int x = 1; x < shape.width() - 1; ++x)
            if (IsOnEdge(shape, x, y))
                StampDisc(grown, x, y, radius + shape.At(x, y).a / 255.f);
    return grown;
}

} // namespace

struct Font::Faces
{
    FT_Library library = nullptr;
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;

    // Closing the library closes its faces as well.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face For(char32_t character) const
    {
        // Index 0 means that the face has no such character.
        return fallback && FT_Get_Char_Index(main, character) == 0 ? fallback : main;
    }
};

Font::Font() : m_Faces(std::make_unique<Faces>())
{
    if (FT_Init_FreeType(&m_Faces->library) != 0 || FT_New_Face(m_Faces->library, kMainFace, 0, &m_Faces->main) != 0)
        throw std::runtime_error(fmt::format("Cannot open the font {}", kMainFace));
    // The fallback is optional: without it every character comes from the main face.
    if (FT_New_Face(m_Faces->library, kFallbackFace, 0, &m_Faces->fallback) != 0)
        m_Faces->fallback = nullptr;
}

Font::~Font() = default;

const Font& Font::Get()
{
    static const Font font;
    return font;
}

float Font::Advance(char32_t character, bool bold) const
{
    const FT_Face face = m_Faces->For(character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 1024 of 2048 is 0.5 em, and the regular weight makes it
    // 0.54, to make room for the thicker stems.
    return static_cast<float>(advance) / face->units_per_EM + WeightOf(bold);
}

GlyphPicture Font::Rasterise(const GlyphShape& shape) const
{
    const FT_Face face = m_Faces->For(shape.character);
    if (FT_Set_Pixel_Sizes(face, 0, shape.pixelSize) != 0 ||
        FT_Load_Char(face, shape.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    // Emboldening grows a shape up and to the right only, so it is moved back onto its line.
    const FT_GlyphSlot glyph = face->glyph;
    // At 100 pixels, regular: 0.04 * 100 * 64 = 256, which is 4 pixels of weight and a shift of 2
    // down.
    const auto weight = static_cast<FT_Pos>(WeightOf(shape.bold) * shape.pixelSize * kFixedPointOne);
    FT_Outline_Embolden(&glyph->outline, weight);
    FT_Outline_Translate(&glyph->outline, 0, -weight / 2);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    // A disc reaches at most one pixel beyond the whole part of the outline, so stamping stays
    // inside: an outline of 3.25 reaches 4, and the margin is 5.
    const int margin = static_cast<int>(shape.outline) + 2;
    const Bitmap plain = CopyWithMargin(glyph->bitmap, margin);
    // The bottom left corner from the pen, with y up: top 20, margin 2 and height 24 give -2.
    const Vec2 corner(glyph->bitmap_left - margin, glyph->bitmap_top + margin - plain.height());
    return {shape.outline > 0.f ? Grow(plain, shape.outline) : plain, corner};
}

} // namespace Engine

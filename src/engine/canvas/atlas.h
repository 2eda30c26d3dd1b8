#pragma once

#include "engine/canvas/font.h"
#include "engine/canvas/sprite.h"
#include "engine/math/shapes.h"
#include "engine/render/texture.h"

#include <map>
#include <vector>

namespace Engine
{

struct AtlasRegion
{
    TexturePtr texture;
    // Of the picture's bottom left and top right corners.
    Vec2 uvMin{0.f, 1.f};
    Vec2 uvMax{1.f, 0.f};
};

// Rasterises drawings and glyphs when they are first wanted at a size, onto shared pages so that they batch.
class Atlas
{
public:
    struct Glyph
    {
        AtlasRegion region;
        Rect box; // in ems, from the pen
    };

    // `pixelsPerUnit` is how many pixels of the screen one unit of the sprite will cover.
    const AtlasRegion& Find(const Sprite& sprite, float pixelsPerUnit);
    // `outline` is in ems.
    const Glyph& Find(char32_t character, bool bold, float pixelsPerEm, float outline);
    // Plain white.
    const AtlasRegion& Blank();

    // Between frames: starts afresh when sizes that are no longer shown have piled up.
    void Trim();

private:
    AtlasRegion Store(const Bitmap& picture);
    AtlasRegion Store(const Vec2Int& size, Texture::Painter paint);
    Vec2Int Reserve(const Vec2Int& size);

    std::map<std::pair<Sprite, int>, AtlasRegion> m_Sprites;
    std::map<GlyphShape, Glyph> m_Glyphs;
    AtlasRegion m_Blank;

    // A row of the page that takes pictures of about one height.
    struct Shelf
    {
        Vec2Int next;
        int height = 0;
    };

    TexturePtr m_Page;
    std::vector<Shelf> m_Shelves;
    int m_UsedHeight = 0;
    size_t m_StoredPixels = 0;
};

} // namespace Engine

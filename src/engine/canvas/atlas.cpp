#include "engine/canvas/atlas.h"

namespace Engine
{
namespace
{

// The largest that every driver takes. One page has room for all the screens: each change of page is a draw call.
constexpr int kPageSize = 2048;
// A picture with a longer side would waste too much of a page, and gets a texture of its own.
constexpr int kLargestOnPage = 256;
constexpr float kLargestDrawing = 1400.f;
constexpr float kLargestGlyph = 320.f;
// About 100 MB.
constexpr size_t kPixelBudget = 24'000'000;
// A picture joins a shelf that is at most this much taller than it.
constexpr float kShelfSlack = 1.3f;

// Pictures are made 1.35 to 1.9 times as fine as the screen: they stay sharp wherever they fall between two pixels,
// and plain bilinear filtering is enough. Sizes come in steps, so that an animation needs few of them.
constexpr float kLeastOversampling = 1.35f;
constexpr float kStepsPerOctave = 2.f;
constexpr float kOutlineStepsPerPixel = 4.f;

float RasterSize(float screenPixels, float largest)
{
    const float step = std::ceil(std::log2(std::max(screenPixels, 2.f) * kLeastOversampling) * kStepsPerOctave);
    return std::min(std::round(std::exp2(step / kStepsPerOctave)), largest);
}

// With its outermost pixels repeated once, so that filtering never reads a neighbour on the page.
Bitmap WithRepeatedEdge(const Bitmap& picture)
{
    Bitmap framed(picture.width() + 2, picture.height() + 2);
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x)
            framed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.width() - 1), std::clamp(y - 1, 0, picture.height() - 1));
    return framed;
}

} // namespace

const AtlasRegion& Atlas::Find(const Sprite& sprite, float pixelsPerUnit)
{
    const float longestSide = std::max(sprite.size().x, sprite.size().y);
    const float largest =
        sprite.largestRaster() > 0.f ? std::min(sprite.largestRaster(), kLargestDrawing) : kLargestDrawing;
    const float side = sprite.texture() ? 0.f : RasterSize(longestSide * pixelsPerUnit, largest);
    const auto [entry, isNew] = m_Sprites.try_emplace({sprite, static_cast<int>(side)});
    if (isNew && sprite.texture())
        entry->second.texture = sprite.texture();
    else if (isNew)
    {
        const Vec2Int size = glm::max(glm::round(sprite.size() * side / longestSide), 1.f);
        entry->second = Store(size, [sprite, size] { return sprite.Rasterise(size); });
    }
    return entry->second;
}

const Atlas::Glyph& Atlas::Find(char32_t character, bool bold, float pixelsPerEm, float outline)
{
    const float em = RasterSize(pixelsPerEm, kLargestGlyph);
    const float growth = std::round(outline * em * kOutlineStepsPerPixel) / kOutlineStepsPerPixel;
    const auto [entry, isNew] = m_Glyphs.try_emplace({character, bold, static_cast<int>(em), growth});
    if (isNew)
    {
        const GlyphPicture picture = Font::Get().Rasterise(entry->first);
        const Vec2 size(picture.bitmap.width(), picture.bitmap.height());
        entry->second = {Store(picture.bitmap), {picture.corner / em, (picture.corner + size) / em}};
    }
    return entry->second;
}

const AtlasRegion& Atlas::Blank()
{
    if (!m_Blank.texture)
        m_Blank = Store(Bitmap(1, 1, Pixel::From(kWhite)));
    return m_Blank;
}

void Atlas::Trim()
{
    if (m_StoredPixels > kPixelBudget)
        *this = {};
}

AtlasRegion Atlas::Store(const Bitmap& picture)
{
    if (picture.empty())
        return {};
    return Store({picture.width(), picture.height()}, [picture] { return picture; });
}

AtlasRegion Atlas::Store(const Vec2Int& size, Texture::Painter paint)
{
    m_StoredPixels += size.x * size.y;
    if (std::max(size.x, size.y) > kLargestOnPage)
        return {Texture::Deferred(size.x, size.y, std::move(paint), Mipmaps::Off)};

    const Vec2Int corner = Reserve(size + 2);
    m_Page->Write({corner, size + 2, [paint = std::move(paint)] { return WithRepeatedEdge(paint()); }});
    const Vec2 topLeft = Vec2(corner + 1) / static_cast<float>(kPageSize);
    const Vec2 bottomRight = Vec2(corner + 1 + size) / static_cast<float>(kPageSize);
    return {m_Page, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

Vec2Int Atlas::Reserve(const Vec2Int& size)
{
    for (Shelf& shelf : m_Shelves)
        if (size.y <= shelf.height && shelf.height <= size.y * kShelfSlack && shelf.next.x + size.x <= kPageSize)
            return std::exchange(shelf.next, shelf.next + Vec2Int(size.x, 0));

    if (!m_Page || m_UsedHeight + size.y > kPageSize)
    {
        m_Page = Texture::Sheet(kPageSize, kPageSize);
        m_Shelves.clear();
        m_UsedHeight = 0;
    }
    m_Shelves.push_back({{size.x, m_UsedHeight}, size.y});
    return {0, std::exchange(m_UsedHeight, m_UsedHeight + size.y)};
}

} // namespace Engine

/*
 * Loads SVG drawings by name and hands them out as handles to shared, constant data. The first
 * load reads the file and the attributes of its root tag; later loads of that name come from a map
 * kept in the run state. Pixels are made only on request, from the stored text at the size asked
 * for. A sprite made from a texture has no drawing and hands out that texture.
 */
#include "engine/canvas/sprite.h"

#include "engine/render/texture.h"
#include "platform/assets.h"
#include "platform/run_state.h"

#include <map>
#include <sstream>

#include <fmt/format.h>

namespace Engine
{

// One of these is shared by all copies of a sprite. A drawing fills `svg` and leaves `texture`
// null; a sprite made from a texture does the opposite.
struct Sprite::Source
{
    std::string name;
    Vec2 size;
    Borders borders;
    std::string svg;
    TexturePtr texture;
    float largestRaster = 0.f;
};

namespace
{

struct LoadedSprites
{
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Sprite, std::less<>> byName;
};

std::string FileOf(std::string_view name)
{
    return fmt::format("art/{}.svg", name);
}

std::string_view RootTag(std::string_view svg)
{
    // Skips whatever stands before the root element. The result is a view into `svg` without the
    // closing bracket, and is empty if there is no such element.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    return svg.substr(0, svg.find('>'));
}

// The numbers at the start of an attribute's value; 0 for any that are not there.
Vec4 ReadNumbers(std::string_view tag, std::string_view attribute)
{
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", attribute);
    const size_t start = tag.find(opening);
    Vec4 numbers(0.f);
    if (start != std::string_view::npos)
        std::istringstream(std::string(tag.substr(start + opening.size()))) >> numbers.x >> numbers.y >> numbers.z >>
            numbers.w;
    return numbers;
}

// The rasteriser keeps a drawing's proportions, so it is wrapped in one that has exactly the size wanted.
std::string Resized(std::string_view svg, const Vec2& size, const Vec2Int& pixels)
{
    const std::string_view tag = RootTag(svg);
    const Vec4 declared = ReadNumbers(tag, "viewBox");
    // Without a usable viewBox, the drawing's coordinates are taken to span its declared size.
    const Vec4 view = declared.z > 0.f ? declared : Vec4(0.f, 0.f, size.x, size.y);
    // The tag is a view into `svg`, so the pointers give its end as an index. The body begins with
    // the old tag's closing bracket, which is why the new tag is written without one.
    const std::string_view body = svg.substr(tag.data() + tag.size() - svg.data());
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})", pixels.x,
                       pixels.y, view.x, view.y, view.z, view.w, body);
}

} // namespace

Sprite::Sprite(Source source) : m_Source(std::make_shared<const Source>(std::move(source))) {}

Sprite Sprite::Load(std::string_view name)
{
    auto& loaded = Platform::RunState<LoadedSprites>().byName;
    const auto found = loaded.find(name);
    // The file is read before anything is inserted, so a failed load leaves no entry and the next
    // call tries again.
    return found != loaded.end() ? found->second : loaded.emplace(name, Read(name)).first->second;
}

Sprite Sprite::Read(std::string_view name)
{
    std::string svg = Platform::Assets::ReadText(FileOf(name));
    const std::string_view tag = RootTag(svg);
    const Vec2 size(ReadNumbers(tag, "width").x, ReadNumbers(tag, "height").x);
    // A missing attribute reads as 0 and is caught here too.
    if (size.x <= 0.f || size.y <= 0.f)
        throw Platform::Assets::Error(FileOf(name), "the svg element needs a width and a height");

    const Vec4 slice = ReadNumbers(tag, "data-slice");
    // The file lists left, top, right, bottom, while the borders pair left with bottom and right
    // with top: "1 2 3 4" becomes (1, 4) and (3, 2).
    const Borders borders{{slice.x, slice.w}, {slice.z, slice.y}};
    if (glm::any(glm::greaterThan(borders.leftBottom + borders.rightTop, size)))
        throw Platform::Assets::Error(FileOf(name), "the borders of data-slice overlap");
    const float largestRaster = ReadNumbers(tag, "data-largest").x;
    // Moving `svg` may leave `tag` dangling, so every attribute has to be read before this.
    return Sprite({std::string(name), size, borders, std::move(svg), nullptr, largestRaster});
}

Sprite Sprite::FromTexture(std::string name, TexturePtr texture)
{
    const Vec2 size(texture->width(), texture->height());
    return Sprite({std::move(name), size, {}, {}, std::move(texture)});
}

const std::string& Sprite::name() const
{
    return source().name;
}

Vec2 Sprite::size() const
{
    return source().size;
}

const Sprite::Borders& Sprite::borders() const
{
    return source().borders;
}

const TexturePtr& Sprite::texture() const
{
    return source().texture;
}

float Sprite::largestRaster() const
{
    return source().largestRaster;
}

TexturePtr Sprite::ToTexture() const
{
    if (texture())
        return texture();
    const Vec2Int pixels = size();
    // The function holds its own copy of the sprite, which keeps the drawing alive until the
    // texture is painted.
    return Texture::Deferred(pixels.x, pixels.y, [drawing = *this, pixels] { return drawing.Rasterise(pixels); });
}

Bitmap Sprite::Rasterise(const Vec2Int& pixels) const
{
    Bitmap picture = Bitmap::Decode(Resized(source().svg, size(), pixels));
    if (picture.empty())
        throw Platform::Assets::Error(FileOf(name()), "the picture cannot be drawn");
    return picture;
}

const Sprite::Source& Sprite::source() const
{
    // The accessors all come through here, so an empty sprite throws instead of following a null
    // pointer.
    if (!m_Source)
        throw std::logic_error("The sprite is empty");
    return *m_Source;
}

} // namespace Engine

#pragma once

#include "engine/math/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

class Bitmap;
class Texture;

// A picture for the canvas. It is a cheap handle: copies are the same sprite, and a new one is empty.
// No pixels are made until it is drawn.
class Sprite
{
public:
    // Canvas units at each edge that keep their size when a sliced image is stretched.
    struct Borders
    {
        Vec2 leftBottom;
        Vec2 rightTop;
    };

    Sprite() = default;

    // "icons/coin" is assets/art/icons/coin.svg. The `width` and `height` of its svg element are its size, and
    // `data-slice="left top right bottom"` its borders. A picture without edges, such as a soft gradient, gains nothing
    // from more pixels than `data-largest` along its longest side. Fails for a missing or broken file.
    static Sprite Load(std::string_view name);
    // With `Texture::Deferred`, a picture that is worked out only if it is ever seen. A pixel is a canvas unit.
    static Sprite FromTexture(std::string name, std::shared_ptr<Texture> texture);

    explicit operator bool() const { return m_Source != nullptr; }
    auto operator<=>(const Sprite&) const = default;

    // These fail for an empty sprite.
    const std::string& name() const;
    Vec2 size() const;
    const Borders& borders() const;
    // Null for a drawing, which is rasterised at whatever size is needed.
    const std::shared_ptr<Texture>& texture() const;
    // In pixels; 0 when the drawing has not said.
    float largestRaster() const;
    Bitmap Rasterise(const Vec2Int& pixels) const;
    // For use outside the canvas. A drawing gives a new texture, at a pixel for each unit, painted when first drawn.
    std::shared_ptr<Texture> ToTexture() const;

private:
    struct Source;
    explicit Sprite(Source source);
    static Sprite Read(std::string_view name);
    const Source& source() const;

    std::shared_ptr<const Source> m_Source;
};

} // namespace Engine

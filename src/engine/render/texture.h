#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

namespace Engine
{

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Mipmaps
{
    Off, // cheaper to sample and to change; for pictures shown at about their own size
    On,
};

// A picture to draw with. It only knows how its pixels are painted, and needs no graphics context: the renderer has
// them painted when it is first drawn, so a picture that is never seen costs nothing, and one that is takes memory
// once.
class Texture
{
public:
    // Runs on any thread, beside other painters, while the scene waits.
    using Painter = std::function<Bitmap()>;

    struct Patch
    {
        Vec2Int corner{0}; // the top left one
        Vec2Int size{0};
        Painter paint;
    };

    static TexturePtr Create(Bitmap bitmap, Mipmaps mipmaps = Mipmaps::On);
    static TexturePtr Deferred(int width, int height, Painter paint, Mipmaps mipmaps = Mipmaps::On);
    // To be filled by `Write`. What has not been written must not be drawn.
    static TexturePtr Sheet(int width, int height);

    int width() const { return m_Size.x; }
    int height() const { return m_Size.y; }
    Mipmaps mipmaps() const { return m_Mipmaps; }
    // The oldest first. The list only grows.
    std::span<const Patch> patches() const { return m_Patches; }

    // Fails unless all of the patch fits, and for a texture with mipmaps.
    void Write(Patch patch);

private:
    Texture(const Vec2Int& size, Mipmaps mipmaps) : m_Size(size), m_Mipmaps(mipmaps) {}

    Vec2Int m_Size;
    Mipmaps m_Mipmaps;
    std::vector<Patch> m_Patches;
};

} // namespace Engine

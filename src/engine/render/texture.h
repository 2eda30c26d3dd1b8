#pragma once

#include <functional>
#include <memory>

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

// A picture to draw with. It lives in memory and needs no graphics context: the renderer uploads it when it is first
// drawn, and again after a change.
class Texture
{
public:
    using Painter = std::function<Bitmap()>;

    static TexturePtr Create(Bitmap bitmap, Mipmaps mipmaps = Mipmaps::On);
    // `paint` runs when the pixels are first wanted, so a picture that is never seen costs nothing.
    static TexturePtr Deferred(int width, int height, Painter paint, Mipmaps mipmaps = Mipmaps::On);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    Mipmaps mipmaps() const { return m_Mipmaps; }
    // Rises with every change.
    unsigned revision() const { return m_Revision; }
    const Bitmap& bitmap() const;

    // Replaces the pixels whose top left corner is (x, y).
    void Write(int x, int y, const Bitmap& patch);
    // Replaces the whole picture; the size may change.
    void Replace(Bitmap bitmap);

private:
    Texture(int width, int height, Mipmaps mipmaps);

    int m_Width;
    int m_Height;
    Mipmaps m_Mipmaps;
    unsigned m_Revision = 0;
    mutable Bitmap m_Bitmap;
    mutable Painter m_Painter;
};

} // namespace Engine

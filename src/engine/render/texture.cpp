#include "engine/render/texture.h"

#include "platform/log.h"

#include <utility>

namespace Engine
{

Texture::Texture(int width, int height, Mipmaps mipmaps) : m_Width(width), m_Height(height), m_Mipmaps(mipmaps) {}

TexturePtr Texture::Create(Bitmap bitmap, Mipmaps mipmaps)
{
    TexturePtr texture(new Texture(bitmap.width(), bitmap.height(), mipmaps));
    texture->m_Bitmap = std::move(bitmap);
    return texture;
}

TexturePtr Texture::Deferred(int width, int height, Painter paint, Mipmaps mipmaps)
{
    TexturePtr texture(new Texture(width, height, mipmaps));
    texture->m_Painter = std::move(paint);
    return texture;
}

const Bitmap& Texture::bitmap() const
{
    // A painter that fails leaves the picture blank; it is not tried again in every frame.
    const Painter paint = std::exchange(m_Painter, nullptr);
    if (paint && !Platform::Log::Guarded([&] { m_Bitmap = paint(); }))
        m_Bitmap = Bitmap(m_Width, m_Height);
    return m_Bitmap;
}

void Texture::Write(int x, int y, const Bitmap& patch)
{
    bitmap();
    m_Bitmap.Write(x, y, patch);
    ++m_Revision;
}

void Texture::Replace(Bitmap bitmap)
{
    m_Width = bitmap.width();
    m_Height = bitmap.height();
    m_Bitmap = std::move(bitmap);
    m_Painter = nullptr;
    ++m_Revision;
}

} // namespace Engine

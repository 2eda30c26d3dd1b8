/*
 * Records how a texture's pixels are to be painted, as a growing list of patches, without painting
 * any. `Deferred` starts with one patch over the whole picture, a sheet with none until `Write`
 * adds them.
 */
#include "engine/render/texture.h"

#include <stdexcept>
#include <utility>

namespace Engine
{

TexturePtr Texture::Create(Bitmap bitmap, Mipmaps mipmaps)
{
    // Read before the lambda moves the bitmap away, since function arguments have no fixed order
    // of evaluation.
    const Vec2Int size(bitmap.width(), bitmap.height());
    return Deferred(size.x, size.y, [bitmap = std::move(bitmap)] { return bitmap; }, mipmaps);
}

TexturePtr Texture::Deferred(int width, int height, Painter paint, Mipmaps mipmaps)
{
    TexturePtr texture(new Texture({width, height}, mipmaps));
    texture->m_Patches.push_back({.size = {width, height}, .paint = std::move(paint)});
    return texture;
}

TexturePtr Texture::Sheet(int width, int height)
{
    return TexturePtr(new Texture({width, height}, Mipmaps::Off));
}

void Texture::Write(Patch patch)
{
    if (m_Mipmaps == Mipmaps::On)
        throw std::logic_error("A texture with mipmaps cannot be changed");
    const Vec2Int end = patch.corner + patch.size;
    if (patch.corner.x < 0 || patch.corner.y < 0 || end.x > m_Size.x || end.y > m_Size.y)
        throw std::out_of_range("The patch does not fit inside the texture");
    m_Patches.push_back(std::move(patch));
}

} // namespace Engine

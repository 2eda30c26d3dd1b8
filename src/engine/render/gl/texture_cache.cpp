#include "engine/render/gl/texture_cache.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{

void Upload(const Texture& texture)
{
    const Bitmap& bitmap = texture.bitmap();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.data());
    const bool hasMipmaps = texture.mipmaps() == Mipmaps::On;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

void TextureCache::Bind(const TexturePtr& texture, Edges edges)
{
    if (!texture)
        return Bind(m_White, edges);

    const auto [entry, isNew] = m_Copies.try_emplace(texture);
    Copy& copy = entry->second;
    if (isNew)
        glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (std::exchange(copy.revision, texture->revision()) != texture->revision() || isNew)
        Upload(*texture);

    const GLint wrap = edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void TextureCache::Sweep()
{
    std::erase_if(m_Copies, [](const auto& entry) {
        if (!entry.first.expired())
            return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

} // namespace Engine

#include "engine/render/gl/texture_cache.h"

#include "engine/base/parallel_for.h"
#include "engine/loop/time.h"
#include "platform/log.h"

#include <GLES3/gl3.h>
#include <bit>
#include <fmt/format.h>

namespace Engine
{
namespace
{

// A texture that has not been drawn for this long most likely belonged to a level or a screen that is gone: the
// themes and icons of earlier levels would otherwise pile up until every one had been seen. Its painters stay with
// it, so it is painted again if it comes back, as it was the first time.
constexpr double kUnseenSeconds = 30.0;

int LevelCount(const Texture& texture)
{
    const auto longestSide = static_cast<unsigned>(std::max(texture.width(), texture.height()));
    return texture.mipmaps() == Mipmaps::On ? std::bit_width(longestSide) : 1;
}

GLuint Allocate(const Texture& texture)
{
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(texture), GL_RGBA8, texture.width(), texture.height());
    const bool hasMipmaps = texture.mipmaps() == Mipmaps::On;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    return id;
}

Bitmap PaintOrBlank(const Texture::Patch& patch, std::string& failure)
{
    try
    {
        Bitmap picture = patch.paint();
        if (picture.width() == patch.size.x && picture.height() == patch.size.y)
            return picture;
        // The driver would leave the place unpainted, or refuse to paint outside it.
        failure = fmt::format("A picture of {}x{} pixels was painted for a place of {}x{}", picture.width(),
                              picture.height(), patch.size.x, patch.size.y);
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    catch (...)
    {
        failure = "A picture could not be painted";
    }
    return Bitmap(patch.size.x, patch.size.y);
}

// The mipmaps are made here because a driver without a GPU first compiles a shader for them, which takes longer.
std::vector<Bitmap> PaintLevels(const Texture::Patch& patch, int count, std::string& failure)
{
    std::vector<Bitmap> levels;
    levels.push_back(PaintOrBlank(patch, failure));
    while (std::ssize(levels) < count)
        levels.push_back(levels.back().Halved());
    return levels;
}

void Send(GLuint id, const Vec2Int& corner, const std::vector<Bitmap>& levels)
{
    glBindTexture(GL_TEXTURE_2D, id);
    for (int level = 0; const Bitmap& bitmap : levels)
        glTexSubImage2D(GL_TEXTURE_2D, level++, corner.x, corner.y, bitmap.width(), bitmap.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.data());
}

} // namespace

void TextureCache::Want(const TexturePtr& texture)
{
    if (!texture)
        return Want(m_White);

    const auto [entry, isNew] = m_Copies.try_emplace(texture);
    Copy& copy = entry->second;
    if (isNew)
        copy.id = Allocate(*texture);
    copy.lastWanted = Time::unscaledTime();
    for (; copy.patchCount < texture->patches().size(); ++copy.patchCount)
        m_Wanted.push_back({copy.id, texture, copy.patchCount});
}

// A painter that fails leaves its patch blank; it is not tried again in every frame.
void TextureCache::UploadWanted()
{
    if (m_Wanted.empty())
        return;
    const std::vector<Upload> uploads = std::exchange(m_Wanted, {});
    std::vector<std::vector<Bitmap>> pictures(uploads.size());
    std::vector<std::string> failures(uploads.size());
    ParallelFor(uploads.size(), [&](size_t i) {
        const Texture& texture = *uploads[i].texture;
        pictures[i] = PaintLevels(texture.patches()[uploads[i].patch], LevelCount(texture), failures[i]);
    });

    for (size_t i = 0; i < uploads.size(); ++i)
    {
        Send(uploads[i].id, uploads[i].texture->patches()[uploads[i].patch].corner, pictures[i]);
        if (!failures[i].empty())
            Platform::Log::Write(Platform::Log::Level::Exception, failures[i]);
    }
}

void TextureCache::Bind(const TexturePtr& texture, Edges edges)
{
    glBindTexture(GL_TEXTURE_2D, m_Copies.at(texture ? texture : m_White).id);
    const GLint wrap = edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void TextureCache::Sweep()
{
    const double unseenSince = Time::unscaledTime() - kUnseenSeconds;
    std::erase_if(m_Copies, [unseenSince](const auto& entry) {
        if (!entry.first.expired() && entry.second.lastWanted >= unseenSince)
            return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

} // namespace Engine

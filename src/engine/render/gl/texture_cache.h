#pragma once

#include "engine/render/texture.h"

#include <map>

namespace Engine
{

// The driver's copies of the textures that have been drawn.
class TextureCache
{
public:
    enum class Edges
    {
        Clamp,
        Repeat,
    };

    // Uploads the texture if it is new or has changed. None gives plain white.
    void Bind(const TexturePtr& texture, Edges edges);
    // Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Copy
    {
        unsigned id = 0;
        unsigned revision = 0;
    };

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> m_Copies;
    TexturePtr m_White = Texture::Create(Bitmap(1, 1, Pixel::From(kWhite)), Mipmaps::Off);
};

} // namespace Engine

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

    // A frame names all its textures, then has those that are new or have changed painted together, and only then
    // binds them. None is plain white.
    void Want(const TexturePtr& texture);
    void UploadWanted();
    void Bind(const TexturePtr& texture, Edges edges);
    // Frees the copies of textures that are gone, and of those that have not been drawn for a while.
    void Sweep();

private:
    struct Copy
    {
        unsigned id = 0;
        size_t patchCount = 0;   // uploaded or about to be
        double lastWanted = 0.0; // on the loop's unscaled clock
    };

    struct Upload
    {
        unsigned id = 0;
        TexturePtr texture;
        size_t patch = 0; // an index, which stays good when the list grows
    };

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> m_Copies;
    std::vector<Upload> m_Wanted;
    TexturePtr m_White = Texture::Create(Bitmap(1, 1, Pixel::From(kWhite)), Mipmaps::Off);
};

} // namespace Engine

/*
 * Makes textures from shipped pictures, either by decoding a file or by rasterising a sprite.
 */
#include "core/storage/load_resource_service.h"

#include "core/prelude.h"
#include "engine/canvas/sprite.h"
#include "platform/assets.h"

namespace Vexlo
{

namespace Assets = Platform::Assets;

TexturePtr BinaryLoadResource::LoadTexture2D(std::string_view path) const
{
    // The empty bitmap lets one test cover both a missing file and an empty decoding result.
    Bitmap picture = Assets::Exists(path) ? Bitmap::Decode(Assets::ReadText(path)) : Bitmap();
    return picture.empty() ? nullptr : Texture::Create(std::move(picture));
}

TexturePtr EngineLoadResource::LoadTexture2D(std::string_view path) const
{
    try
    {
        const Sprite sprite = Sprite::Load(path);
        return Texture::Create(sprite.Rasterise(Vec2Int(sprite.size())));
    }
    catch (const Assets::Error&)
    {
        return nullptr;
    }
}

} // namespace Vexlo

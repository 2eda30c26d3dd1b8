#pragma once

#include "engine/render/texture.h"

#include <string_view>

namespace Vexlo
{

// Loads a shipped picture. An empty path, or one with no picture, gives null.
class ILoadResourceService
{
public:
    virtual ~ILoadResourceService() = default;

    virtual Engine::TexturePtr LoadTexture2D(std::string_view path) const = 0;
};

// Decodes the bytes of any shipped file, as in "art/icons/coin.svg".
class BinaryLoadResource : public ILoadResourceService
{
public:
    Engine::TexturePtr LoadTexture2D(std::string_view path) const override;
};

// Goes through the engine's sprites, and so takes their names, as in "icons/coin".
class EngineLoadResource : public ILoadResourceService
{
public:
    Engine::TexturePtr LoadTexture2D(std::string_view path) const override;
};

} // namespace Vexlo

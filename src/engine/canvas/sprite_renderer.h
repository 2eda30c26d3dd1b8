#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

#include <map>

namespace Engine
{

// A sprite standing in the world, centred on its object in the object's xy plane.
class SpriteRenderer : public Drawable
{
public:
    // Canvas units of the sprite that make one world unit.
    static constexpr float kUnitsPerWorldUnit = 100.f;

    Color color = kWhite;

    const Sprite& sprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }

    void Draw(RenderFrame& frame) override;

private:
    const TexturePtr& CurrentTexture();

    Sprite m_Sprite;
    std::map<Sprite, TexturePtr> m_Textures; // of all it has shown, since a flip-book comes back to them
};

} // namespace Engine

/*
 * Draws a sprite as a flat picture placed by its object's world matrix, with one texture kept for
 * each sprite shown.
 */
#include "engine/canvas/sprite_renderer.h"

#include "engine/render/render_frame.h"
#include "engine/scene/scene_object.h"

namespace Engine
{

void SpriteRenderer::Draw(RenderFrame& frame)
{
    if (!m_Sprite)
        return;
    const Mat4& placement = object().worldMatrix();
    // Half the size, as the picture extends both ways from its centre: 200 units reach 1 world
    // unit each way.
    const Vec2 reach = m_Sprite.size() / (2.f * kUnitsPerWorldUnit);
    frame.effects().SetTexture(CurrentTexture());
    frame.effects().AddPicture(placement[3], placement[0] * reach.x, placement[1] * reach.y, Pixel::From(color));
}

const TexturePtr& SpriteRenderer::CurrentTexture()
{
    // The first lookup inserts a null entry, which is then filled through the reference.
    TexturePtr& texture = m_Textures[m_Sprite];
    if (!texture)
        texture = m_Sprite.ToTexture();
    return texture;
}

} // namespace Engine

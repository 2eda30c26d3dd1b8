#pragma once

#include "engine/math/math.h"

namespace Engine
{

// A picture in the driver's memory to draw into. It goes with its context.
class RenderTarget
{
public:
    enum class Kind
    {
        World,         // four samples a pixel, with depth and stencil
        WorldToFilter, // one sample a pixel, with depth and stencil, its colour to be read as a texture
        Picture,       // plain colour
        Mask,          // one channel, to be read as a texture
    };

    explicit RenderTarget(Kind kind);

    // Makes this the target of drawing. A change of size loses the contents. Fails if the driver cannot make it.
    void Bind(const Vec2Int& size);
    // Copies the picture into another target of the same size, and binds that.
    void ResolveInto(RenderTarget& other) const;
    // Copies the picture into the window, with its bottom left corner at that pixel.
    void CopyToWindow(const Vec2Int& corner) const;

    const Vec2Int& size() const { return m_Size; }
    unsigned texture() const { return m_Color; }

private:
    void Allocate();
    bool isTexture() const { return m_Kind == Kind::WorldToFilter || m_Kind == Kind::Mask; }
    bool hasDepth() const { return m_Kind == Kind::World || m_Kind == Kind::WorldToFilter; }
    void CopyTo(unsigned framebuffer, const Vec2Int& corner) const;

    Kind m_Kind;
    Vec2Int m_Size{0};
    unsigned m_Framebuffer = 0;
    unsigned m_Color = 0;
    unsigned m_Depth = 0;
};

} // namespace Engine

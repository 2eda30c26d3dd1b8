/*
 * Pairs a framebuffer with a colour image, a texture or a renderbuffer by kind, and with depth and
 * stencil where the kind has them. Storage is made in `Bind`, and only when the size changes. Both
 * ways of copying the picture out end in one blit, which takes its size from the last `Bind` and
 * leaves the destination bound.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <stdexcept>

namespace Engine
{
namespace
{

// Every OpenGL ES 3 driver has four, and a GPU pays little for them. Without one they are most of the rasteriser's
// work (three fifths of it in a busy frame), so there the world is drawn with one and smoothed by `EdgeFilter`.
constexpr int kWorldSamples = 4;

void AttachBuffer(GLenum attachment, GLuint buffer, GLenum format, int samples, const Vec2Int& size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples gives ordinary storage with a single sample.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void AttachTexture(GLuint texture, GLint format, GLenum channels, const Vec2Int& size)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, channels, GL_UNSIGNED_BYTE, nullptr);
    // The default filter reads mipmaps, and with level 0 alone the texture would count as
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace

RenderTarget::RenderTarget(Kind kind) : m_Kind(kind)
{
    glGenFramebuffers(1, &m_Framebuffer);
    if (isTexture())
        glGenTextures(1, &m_Color);
    else
        glGenRenderbuffers(1, &m_Color);
    if (hasDepth())
        glGenRenderbuffers(1, &m_Depth);
}

void RenderTarget::Bind(const Vec2Int& size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    // The new size is stored first because `Allocate` reads it from `m_Size`.
    if (std::exchange(m_Size, size) != size)
        Allocate();
    // The viewport belongs to the context and not to the framebuffer, so it is set even when the
    // size is unchanged.
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Allocate()
{
    const int samples = m_Kind == Kind::World ? kWorldSamples : 0;
    if (m_Kind == Kind::Mask)
        AttachTexture(m_Color, GL_R8, GL_RED, m_Size);
    else if (m_Kind == Kind::WorldToFilter)
        AttachTexture(m_Color, GL_RGBA8, GL_RGBA, m_Size);
    else
        AttachBuffer(GL_COLOR_ATTACHMENT0, m_Color, GL_RGBA8, samples, m_Size);
    if (hasDepth())
        AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, m_Depth, GL_DEPTH24_STENCIL8, samples, m_Size);

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        // Forgetting the size makes the next `Bind` with these dimensions allocate again, instead
        // of drawing into an incomplete framebuffer.
        const Vec2Int refused = std::exchange(m_Size, Vec2Int{0});
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {}x{} pixels", refused.x, refused.y));
    }
}

void RenderTarget::ResolveInto(RenderTarget& other) const
{
    other.Bind(m_Size);
    // OpenGL ES resolves several samples only between identical rectangles, hence the zero corner.
    CopyTo(other.m_Framebuffer, Vec2Int{0});
}

void RenderTarget::CopyToWindow(const Vec2Int& corner) const
{
    CopyTo(0, corner);
}

void RenderTarget::CopyTo(unsigned framebuffer, const Vec2Int& corner) const
{
    const Vec2Int end = corner + m_Size;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The call above set both the drawing and the reading side, so the source must be bound after
    // it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    // Only colour is copied, at its own scale: 800x600 pixels at corner (10, 20) end at (810,
    // 620).
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}

} // namespace Engine

#include "engine/render/gl/frame_painter.h"

#include "engine/input/screen.h"
#include "engine/render/gl/shaders.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{

constexpr int kShadowMaskHeight = 320; // pixels; shadows are soft, so a coarse mask serves any screen
constexpr float kMarkDepth = 0.02f;    // world units below the floor; more than the depth buffer's error
constexpr int kDiscSides = 64;
// Without a GPU, about 2.5 ms of the driver's work on this thread: see `HandOver`.
constexpr int kTrianglesPerHandOver = 15'000;

// The stencil's values.
constexpr GLint kAroundOpening = 1;
constexpr GLint kInOpening = 2;
constexpr GLuint kAllBits = 0xFF;

// Of radius 1, facing up.
MeshBatch MakeDiscBatch()
{
    MeshData disc;
    for (int side = 0; side < kDiscSides; ++side)
        disc.AddVertex(AngleAxis(360.f * side / kDiscSides, kUp) * kForward, kUp, kWhite);
    for (int corner = 2; corner < kDiscSides; ++corner)
        disc.AddTriangle(0, corner - 1, corner);
    return {.mesh = Mesh::Create(std::move(disc)), .material = Material::Create({.shading = Shading::Unlit})};
}

void Clear(const Color& color, GLbitfield buffers = GL_COLOR_BUFFER_BIT)
{
    glClearColor(color.r, color.g, color.b, 1.f);
    glClear(buffers);
}

void SetTransparent(bool isTransparent)
{
    (isTransparent ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(!isTransparent);
}

} // namespace

FramePainter::FramePainter(Rasteriser rasteriser)
    : m_Rasteriser(rasteriser), m_Meshes(m_Textures, m_Stats), m_Shadows(Shaders::ForShadows(), m_Textures, m_Stats),
      m_Effects(Shaders::ForDrawLists(), m_Textures, m_Stats), m_Overlays(Shaders::ForDrawLists(), m_Textures, m_Stats),
      m_Disc(MakeDiscBatch()),
      m_World(rasteriser == Rasteriser::Gpu ? RenderTarget::Kind::World : RenderTarget::Kind::WorldToFilter)
{
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

FrameStats FramePainter::Paint()
{
    const Vec2Int size = Screen::size();
    m_Stats = {};
    m_HandedOverAt = 0;
    m_Frame.Collect();
    UpdateTextures();
    if (m_Frame.hasCamera())
    {
        PaintShadows(size);
        PaintWorld(size);
        SmoothWorldIntoPicture();
    }
    else
    {
        m_Picture.Bind(size);
        Clear(kBlack);
    }
    PaintOverlays(size);
    return m_Stats;
}

void FramePainter::UpdateTextures()
{
    const auto wantFrom = [this](const auto& list) {
        for (const DrawBatch& batch : list.batches())
            m_Textures.Want(batch.state.texture);
    };
    m_Textures.Sweep();
    m_Textures.Want(m_Disc.material->texture);
    for (const auto& [key, batch] : m_Frame.batches())
        if (!batch.instances.empty())
            m_Textures.Want(batch.material->texture);
    wantFrom(m_Frame.shadows());
    wantFrom(m_Frame.effects());
    for (const Overlay& overlay : m_Frame.overlays())
        wantFrom(*overlay.list);
    m_Textures.UploadWanted();
}

// The darkest shadow at each point wins, so that a crowd of things does not black the floor out.
void FramePainter::PaintShadows(const Vec2Int& size)
{
    m_ShadowMask.Bind({std::max(kShadowMaskHeight * size.x / size.y, 1), kShadowMaskHeight});
    Clear(kBlack);
    SetTransparent(true);
    glBlendEquation(GL_MAX);
    m_Shadows.Paint(m_Frame.shadows(), m_Frame.view().worldToClip());
    glBlendEquation(GL_FUNC_ADD);

    glActiveTexture(GL_TEXTURE0 + Shaders::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, m_ShadowMask.texture());
    glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
}

void FramePainter::PaintWorld(const Vec2Int& size)
{
    m_World.Bind(size);
    SetTransparent(false);
    Clear(m_Frame.background(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_Meshes.Begin(m_Frame, size);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    PaintStage(DrawStage::Floor);
    PaintStage(DrawStage::Water);
    CutOpenings();
    HandOver();
    PaintStage(DrawStage::Scenery);
    PaintStage(DrawStage::Things);
    glDisable(GL_CULL_FACE);

    SetTransparent(true);
    m_Effects.Paint(m_Frame.effects(), m_Frame.view().worldToClip());
    glDisable(GL_DEPTH_TEST);
}

void FramePainter::PaintStage(DrawStage stage)
{
    for (const auto& [key, batch] : m_Frame.batches())
    {
        if (batch.instances.empty() || batch.material->stage != stage)
            continue;
        SetTransparent(batch.material->transparent);
        glBlendEquation(batch.material->blend == Blend::Lighter ? GL_MAX : GL_FUNC_ADD);
        m_Meshes.Paint(batch);
        if (m_Stats.triangles - m_HandedOverAt >= kTrianglesPerHandOver)
            HandOver();
    }
    glBlendEquation(GL_FUNC_ADD);
}

// A software driver shades, sets up and bins every triangle on this thread, and its rasterising threads start on them
// only when it is handed the work: handed over in parts, the two overlap, which changes no pixel. A GPU's driver hands
// work over by itself, and on a tiling GPU each early hand-over would cost a pass over every tile, so there the frame
// goes in one piece.
void FramePainter::HandOver()
{
    m_HandedOverAt = m_Stats.triangles;
    if (m_Rasteriser == Rasteriser::Software)
        glFlush();
}

// The stencil marks the floor in and around each opening. The wall then replaces the floor there, depth and all,
// so that whatever is drawn later shows below the floor in that place only.
void FramePainter::CutOpenings()
{
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const Opening& opening : m_Frame.openings())
    {
        glStencilFunc(GL_GREATER, kAroundOpening, kAllBits);
        MarkFloorWithin(opening, opening.surroundRadius);
        glStencilFunc(GL_ALWAYS, kInOpening, kAllBits);
        MarkFloorWithin(opening, opening.radius);
    }
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    glDepthFunc(GL_ALWAYS);
    glStencilFunc(GL_EQUAL, kInOpening, kAllBits);
    PaintStage(DrawStage::InsideOpening);

    glDepthFunc(GL_LESS);
    glStencilFunc(GL_LEQUAL, kAroundOpening, kAllBits);
    PaintStage(DrawStage::AroundOpening);
    glDisable(GL_STENCIL_TEST);
}

// A disc just below the floor is hidden exactly where there is floor, and not over the water.
void FramePainter::MarkFloorWithin(const Opening& opening, float radius)
{
    const Vec3 center{opening.center.x, -kMarkDepth, opening.center.z};
    m_Disc.instances.assign(1, MeshInstance::At(Compose(center, kNoRotation, Vec3(radius)), kWhite));
    m_Meshes.Paint(m_Disc);
}

// A GPU smooths the world's edges with four samples a pixel, which cost it little. A software driver would spend
// most of its rasterising on them, so there the world is drawn with one sample a pixel and filtered into the
// picture. Either way only the world is smoothed: the overlays are painted after, and their text stays as sharp as
// it was drawn.
void FramePainter::SmoothWorldIntoPicture()
{
    if (m_Rasteriser == Rasteriser::Gpu)
    {
        m_World.ResolveInto(m_Picture);
        return;
    }
    m_Picture.Bind(m_World.size());
    SetTransparent(false);
    m_EdgeFilter.Paint(m_World.texture());
}

void FramePainter::PaintOverlays(const Vec2Int& size)
{
    const Mat4 pixelsToClip = glm::ortho(0.f, static_cast<float>(size.x), 0.f, static_cast<float>(size.y));
    SetTransparent(true);
    for (const Overlay& overlay : m_Frame.overlays())
        m_Overlays.Paint(*overlay.list, pixelsToClip);
}

void FramePainter::Finish() const
{
    glFinish();
}

Bitmap FramePainter::ReadPixels()
{
    const Vec2Int size = m_Picture.size();
    Bitmap bitmap(size.x, size.y);
    m_Picture.Bind(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    bitmap.FlipVertically();
    return bitmap;
}

void FramePainter::CopyToWindow(const Vec2Int& corner) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(kBlack);
    m_Picture.CopyToWindow(corner);
}

} // namespace Engine

#pragma once

#include "engine/render/gl/edge_filter.h"
#include "engine/render/gl/list_painter.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/rasteriser.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/texture_cache.h"

namespace Engine
{

// Turns the scene into a picture: shadows, then the world in the order of `DrawStage`, then the overlays.
// The graphics context must outlive it.
class FramePainter
{
public:
    explicit FramePainter(Rasteriser rasteriser = CurrentRasteriser());

    FrameStats Paint();
    // Waits for the driver to finish the picture.
    void Finish() const;

    // These two take the picture painted last.
    Bitmap ReadPixels();
    // What it leaves of the window is black.
    void CopyToWindow(const Vec2Int& corner) const;

private:
    void UpdateTextures();
    void PaintShadows(const Vec2Int& size);
    void PaintWorld(const Vec2Int& size);
    void PaintStage(DrawStage stage);
    void CutOpenings();
    void MarkFloorWithin(const Opening& opening, float radius);
    void SmoothWorldIntoPicture();
    void PaintOverlays(const Vec2Int& size);
    void HandOver();

    Rasteriser m_Rasteriser;
    int m_HandedOverAt = 0; // triangles into the frame
    RenderFrame m_Frame;
    FrameStats m_Stats;
    TextureCache m_Textures;
    MeshPainter m_Meshes;
    ListPainter<Vec3> m_Shadows;
    ListPainter<Vec3> m_Effects;
    ListPainter<Vec2> m_Overlays;
    MeshBatch m_Disc;
    EdgeFilter m_EdgeFilter;
    RenderTarget m_ShadowMask{RenderTarget::Kind::Mask};
    RenderTarget m_World;
    RenderTarget m_Picture{RenderTarget::Kind::Picture};
};

} // namespace Engine

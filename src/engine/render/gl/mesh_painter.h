#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_array.h"
#include "engine/render/render_frame.h"

namespace Engine
{

class TextureCache;

// Draws batches of meshes, and keeps the driver's copies of the meshes.
class MeshPainter
{
public:
    MeshPainter(TextureCache& textures, FrameStats& stats);

    // Tells the shaders what holds for the whole frame, and frees the copies of meshes that are gone.
    void Begin(const RenderFrame& frame, const Vec2Int& screenSize);
    // Under whatever blending and depth test is set.
    void Paint(const MeshBatch& batch);

private:
    using Levels = std::array<std::optional<VertexArray>, Mesh::kMaxLevels>;

    void Use(const Material& material);
    const VertexArray& Bind(const MeshPtr& mesh, size_t level);

    std::array<Program, 6> m_Programs; // in the order of `Shading`
    std::map<std::weak_ptr<const Mesh>, Levels, std::owner_less<>> m_Copies;
    float m_DarkDepth = 0.f;
    TextureCache& m_Textures;
    FrameStats& m_Stats;
};

} // namespace Engine

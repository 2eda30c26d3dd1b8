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

    // Tells the shaders what holds for the whole frame, and frees the copies of meshes that are gone or idle.
    void Begin(const RenderFrame& frame, const Vec2Int& screenSize);
    // Under whatever blending and depth test is set.
    void Paint(const MeshBatch& batch);

private:
    struct Copy
    {
        std::optional<VertexArray> array;
        uint64_t lastFrame = 0; // in which it was drawn
    };
    using Levels = std::array<Copy, Mesh::kMaxLevels>;

    void FreeIdleCopies();

    void Use(const Material& material);
    const VertexArray& Bind(const MeshPtr& mesh, size_t level);

    std::array<Program, 6> m_Programs; // in the order of `Shading`
    std::map<std::weak_ptr<const Mesh>, Levels, std::owner_less<>> m_Copies;
    uint64_t m_Frame = 0;
    float m_DarkDepth = 0.f;
    TextureCache& m_Textures;
    FrameStats& m_Stats;
};

} // namespace Engine

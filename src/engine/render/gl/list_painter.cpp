/*
 * Uploads a draw list's vertices and indices once, then draws its batches in list order, so that
 * later triangles cover earlier ones. Each batch brings its own texture and scissor. The vertex
 * layout is described once, in the constructor, and the draws are counted in the shared stats.
 */
#include "engine/render/gl/list_painter.h"

#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_cache.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{

void SetScissor(const std::optional<Rect>& scissor)
{
    if (!scissor)
        return glDisable(GL_SCISSOR_TEST);

    constexpr float kBeyondAnyScreen = 32768.f;
    // Clamped first, since a float too large for an int has no defined conversion. The edges are
    // rounded, not the size, so neighbours meet exactly: 10.4 to 20.6 becomes 10 to 21, 11 wide.
    const Vec2Int low = glm::round(glm::clamp(scissor->min, 0.f, kBeyondAnyScreen));
    const Vec2Int high = glm::round(glm::clamp(scissor->max, 0.f, kBeyondAnyScreen));
    // OpenGL rejects a negative size; 0 lets nothing through.
    const Vec2Int size = glm::max(high - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

} // namespace

template <class Position>
ListPainter<Position>::ListPainter(const ShaderSource& shaders, TextureCache& textures, FrameStats& stats)
    : m_Program(shaders), m_Textures(textures), m_Stats(stats)
{
    using Vertex = TexturedVertex<Position>;
    constexpr auto kVertices = VertexArray::Source::Vertices;
    m_Array.Bind();
    m_Array.DescribeFloats(kVertices, Shaders::kPosition, Position::length(), sizeof(Vertex),
                           offsetof(Vertex, position));
    m_Array.DescribeFloats(kVertices, Shaders::kNormalOrUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    m_Array.DescribePixel(Shaders::kColor, sizeof(Vertex), offsetof(Vertex, color));
}

template <class Position>
void ListPainter<Position>::Paint(const DrawList<Position>& list, const Mat4& toClip)
{
    if (list.empty())
        return;
    m_Program.Use();
    m_Program.Set("uToClip", toClip);
    m_Array.Bind();
    m_Array.SetTriangles(std::as_bytes(list.vertices()), list.indices());
    for (const DrawBatch& batch : list.batches())
    {
        m_Textures.Bind(batch.state.texture, TextureCache::Edges::Clamp);
        SetScissor(batch.state.scissor);
        m_Array.Draw(batch.firstIndex, batch.indexCount);
        m_Stats.CountDraw(batch.indexCount / 3);
    }
    // Left on, the scissor would also clip later clears and draws.
    SetScissor(std::nullopt);
}

// The templates are defined here, so other files can link only to these two.
template class ListPainter<Vec2>;
template class ListPainter<Vec3>;

} // namespace Engine

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace Engine
{

// What the triangles of one draw call have in common.
struct DrawState
{
    TexturePtr texture;          // none: plain white
    std::optional<Rect> scissor; // screen pixels

    bool operator==(const DrawState&) const = default;
};

struct DrawBatch
{
    DrawState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

template <class Position>
struct TexturedVertex
{
    Position position;
    Vec2 uv;     // (0, 0) is the top left of the texture
    Pixel color; // multiplies the texture; with an alpha of 0 it adds light instead of covering
};

// Unlit, textured triangles in painting order. Neighbours with the same texture and scissor share a draw call.
// Keep a list and `Clear` it each frame: it holds on to its memory.
template <class Position>
class DrawList
{
public:
    using Vertex = TexturedVertex<Position>;

    void Clear()
    {
        m_State = {};
        m_Vertices.clear();
        m_Indices.clear();
        m_Batches.clear();
    }

    // These hold for whatever is added next.
    void SetTexture(const TexturePtr& texture) { m_State.texture = texture; }
    void SetScissor(const std::optional<Rect>& scissor) { m_State.scissor = scissor; }

    // The corners go round the quad, either way.
    void AddQuad(const std::array<Vertex, 4>& corners)
    {
        static constexpr std::array<uint16_t, 6> kQuad = {0, 1, 2, 0, 2, 3};
        AddTriangles(corners, kQuad);
    }

    // The whole texture, reaching `right` and `up` from the centre each way.
    void AddPicture(const Position& center, const Position& right, const Position& up, Pixel color)
    {
        AddQuad({{{center - right - up, {0.f, 1.f}, color},
                  {center + right - up, {1.f, 1.f}, color},
                  {center + right + up, {1.f, 0.f}, color},
                  {center - right + up, {0.f, 0.f}, color}}});
    }

    // The indices count from the first of `vertices`.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices)
    {
        if (indices.empty())
            return;
        if (std::ranges::max(indices) >= vertices.size())
            throw std::out_of_range("A triangle names a vertex that was not given");

        CurrentBatch().indexCount += static_cast<uint32_t>(indices.size());
        const auto firstVertex = static_cast<uint32_t>(m_Vertices.size());
        m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
        for (const uint16_t index : indices)
            m_Indices.push_back(firstVertex + index);
    }

    bool empty() const { return m_Batches.empty(); }
    std::span<const Vertex> vertices() const { return m_Vertices; }
    std::span<const uint32_t> indices() const { return m_Indices; }
    std::span<const DrawBatch> batches() const { return m_Batches; }

private:
    DrawBatch& CurrentBatch()
    {
        if (m_Batches.empty() || m_Batches.back().state != m_State)
            m_Batches.push_back({.state = m_State, .firstIndex = static_cast<uint32_t>(m_Indices.size())});
        return m_Batches.back();
    }

    DrawState m_State;
    std::vector<Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<DrawBatch> m_Batches;
};

// In screen pixels from the bottom left.
class DrawList2D : public DrawList<Vec2>
{};
using Vertex2D = DrawList2D::Vertex;

// In world units.
class DrawList3D : public DrawList<Vec3>
{};
using Vertex3D = DrawList3D::Vertex;

} // namespace Engine

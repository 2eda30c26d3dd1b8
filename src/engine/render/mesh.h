#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/mesh/mesh_data.h"

namespace Engine
{

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// A model that never changes, in one or more levels of detail. It lives in memory and is uploaded when first drawn.
// Renderers that share a mesh and a material are drawn together, so make a mesh once and hand the pointer round.
class Mesh
{
public:
    static constexpr size_t kMaxLevels = 13;

    static MeshPtr Create(MeshData data);
    // In any order: the more triangles a level has, the larger on screen it is used. A level that has no fewer
    // triangles than a finer one is left out, and the finer one is used in its place. Fails for none or too many.
    static MeshPtr Create(std::vector<MeshData> levels);

    // The finest first; each has fewer triangles than the one before.
    std::span<const MeshData> levels() const { return m_Levels; }
    const Bounds& bounds() const { return m_Bounds; }

    // The level for a model that measures this many pixels across.
    size_t LevelFor(float pixels) const;

private:
    explicit Mesh(std::vector<MeshData> levels);

    std::vector<MeshData> m_Levels;
    std::vector<size_t> m_LevelOfStep; // by the sizes that it was given levels for, from the largest: the level drawn
    Bounds m_Bounds;
};

} // namespace Engine

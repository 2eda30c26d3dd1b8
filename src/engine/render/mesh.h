#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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
    using LevelMaker = std::function<MeshData()>;

    static MeshPtr Create(MeshData data);
    // In any order: the more triangles a level has, the larger on screen it is used. A level that has no fewer
    // triangles than a finer one is left out, and the finer one is used in its place. Fails for none or too many.
    static MeshPtr Create(std::vector<MeshData> levels);
    // As above, for levels that are made when first drawn and then kept. Each is made once here as well, to count
    // its triangles: a model of many levels is drawn at only a few of them, and holds only those.
    static MeshPtr Create(const std::vector<LevelMaker>& makers);

    // The finest is level 0; each has fewer triangles than the one before.
    size_t levelCount() const { return m_Levels.size(); }
    size_t TriangleCount(size_t level) const { return m_Levels.at(level).triangles; }
    // Made when first asked for. Safe to ask for from several threads.
    const MeshData& Level(size_t level) const;
    const Bounds& bounds() const { return m_Bounds; }

    // The level for a model that measures this many pixels across.
    size_t LevelFor(float pixels) const;

private:
    struct Made
    {
        size_t triangles = 0;
        Bounds bounds;
        LevelMaker maker; // empty for a level given whole
        mutable std::optional<MeshData> data;
    };

    explicit Mesh(std::vector<Made> levels);

    std::vector<Made> m_Levels;
    std::vector<size_t> m_LevelOfStep; // by the sizes that it was given levels for, from the largest: the level drawn
    Bounds m_Bounds;
    mutable std::mutex m_Making;
};

} // namespace Engine

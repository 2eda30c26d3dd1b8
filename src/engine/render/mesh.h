#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/mesh/mesh_data.h"

namespace Engine
{

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// A model that never changes, in one or more levels of detail, each uploaded when first drawn. Levels given whole
// are held in memory; levels given as makers are made again whenever the driver needs a copy.
// Renderers that share a mesh and a material are drawn together, so make a mesh once and hand the pointer round.
class Mesh
{
public:
    static constexpr size_t kMaxLevels = 13;
    using LevelMaker = std::function<MeshData()>;
    using LevelPtr = std::shared_ptr<const MeshData>;

    static MeshPtr Create(MeshData data);
    // In any order: the more triangles a level has, the larger on screen it is used. A level that has no fewer
    // triangles than a finer one is left out, and the finer one is used in its place. Fails for none or too many.
    static MeshPtr Create(std::vector<MeshData> levels);
    // As above, for levels that are made whenever they are asked for, and not held: each is made once here, to count
    // its triangles. The driver keeps its own copy of a level that it draws, and a model of many levels is drawn at
    // only a few of them.
    static MeshPtr Create(const std::vector<LevelMaker>& makers);

    // The finest is level 0; each has fewer triangles than the one before.
    size_t levelCount() const { return m_Levels.size(); }
    size_t TriangleCount(size_t level) const { return m_Levels.at(level).triangles; }
    // Safe to ask for from several threads.
    LevelPtr Level(size_t level) const;
    const Bounds& bounds() const { return m_Bounds; }

    // The level for a model that measures this many pixels across.
    size_t LevelFor(float pixels) const;

private:
    struct Made
    {
        size_t triangles = 0;
        Bounds bounds;
        LevelPtr data; // or, if none, made by this
        LevelMaker maker;
    };

    explicit Mesh(std::vector<Made> levels);

    std::vector<Made> m_Levels;
    std::vector<size_t> m_LevelOfStep; // by the sizes that it was given levels for, from the largest: the level drawn
    Bounds m_Bounds;
};

} // namespace Engine

#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine
{
namespace
{

// Below these sizes on screen the next coarser level is used: those of `MeshDetail`. A mesh with fewer levels takes
// the smallest sizes, so that it draws its finest at all but those.
constexpr std::array<float, Mesh::kMaxLevels - 1> kLevelPixels = {160.f, 128.f, 100.f, 80.f, 64.f, 50.f,
                                                                  40.f,  36.f,  32.f,  26.f, 21.f, 17.f};

// Built by appending, a level may hold up to twice the room it needs, and it lives as long as its mesh.
Mesh::LevelPtr Held(MeshData data)
{
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
    return std::make_shared<const MeshData>(std::move(data));
}

} // namespace

Mesh::Mesh(std::vector<Made> levels)
{
    if (levels.empty() || levels.size() > kMaxLevels)
        throw std::invalid_argument("A mesh has from one to thirteen levels of detail");
    std::ranges::sort(levels, std::greater{}, &Made::triangles);
    // A level that saves nothing would only split the copies into more draw calls.
    for (Made& level : levels)
    {
        if (m_Levels.empty() || level.triangles < m_Levels.back().triangles)
            m_Levels.push_back(std::move(level));
        m_LevelOfStep.push_back(m_Levels.size() - 1);
    }
    m_Bounds = m_Levels.front().bounds;
}

MeshPtr Mesh::Create(MeshData data)
{
    std::vector<MeshData> levels;
    levels.push_back(std::move(data));
    return Create(std::move(levels));
}

MeshPtr Mesh::Create(std::vector<MeshData> levels)
{
    std::vector<Made> made;
    for (MeshData& level : levels)
        made.push_back(
            {.triangles = level.triangleCount(), .bounds = level.ComputeBounds(), .data = Held(std::move(level))});
    return MeshPtr(new Mesh(std::move(made)));
}

MeshPtr Mesh::Create(const std::vector<LevelMaker>& makers)
{
    std::vector<Made> made;
    for (const LevelMaker& maker : makers)
    {
        const MeshData level = maker();
        made.push_back({.triangles = level.triangleCount(), .bounds = level.ComputeBounds(), .maker = maker});
    }
    return MeshPtr(new Mesh(std::move(made)));
}

Mesh::LevelPtr Mesh::Level(size_t level) const
{
    const Made& made = m_Levels.at(level);
    return made.data ? made.data : std::make_shared<const MeshData>(made.maker());
}

size_t Mesh::LevelFor(float pixels) const
{
    const size_t steps = m_LevelOfStep.size();
    size_t step = 0;
    while (step + 1 < steps && pixels < kLevelPixels[kMaxLevels - steps + step])
        ++step;
    return m_LevelOfStep[step];
}

} // namespace Engine

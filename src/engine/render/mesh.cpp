#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine
{
namespace
{

// Below these sizes on screen the next coarser level is used: those of `MeshDetail`.
constexpr std::array<float, Mesh::kMaxLevels - 1> kLevelPixels = {40.f, 17.f};

} // namespace

Mesh::Mesh(std::vector<MeshData> levels) : m_Levels(std::move(levels))
{
    if (m_Levels.empty() || m_Levels.size() > kMaxLevels)
        throw std::invalid_argument("A mesh has from one to three levels of detail");
    std::ranges::sort(m_Levels, std::greater{}, &MeshData::triangleCount);
    m_Bounds = m_Levels.front().ComputeBounds();
}

MeshPtr Mesh::Create(MeshData data)
{
    std::vector<MeshData> levels;
    levels.push_back(std::move(data));
    return Create(std::move(levels));
}

MeshPtr Mesh::Create(std::vector<MeshData> levels)
{
    return MeshPtr(new Mesh(std::move(levels)));
}

size_t Mesh::LevelFor(float pixels) const
{
    size_t level = 0;
    while (level + 1 < m_Levels.size() && pixels < kLevelPixels[level])
        ++level;
    return level;
}

} // namespace Engine

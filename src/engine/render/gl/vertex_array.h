#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine
{

// Vertices, the indices of their triangles and, if wanted, data for each copy drawn, in the driver's memory.
// All but the constructor work on the array that is bound.
class VertexArray
{
public:
    enum class Source
    {
        Vertices,
        Instances,
    };

    // The new array is bound.
    VertexArray();
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    void Bind() const;

    // Tell the shader where an attribute lies in records of `stride` bytes.
    void DescribeFloats(Source source, unsigned attribute, int count, size_t stride, size_t offset) const;
    void DescribePixel(unsigned attribute, size_t stride, size_t offset) const;

    void SetTriangles(std::span<const std::byte> vertices, std::span<const uint32_t> indices) const;
    void SetInstances(std::span<const std::byte> instances) const;

    void Draw(size_t firstIndex, size_t indexCount, size_t copies = 1) const;

private:
    unsigned m_Array = 0;
    unsigned m_Vertices = 0;
    unsigned m_Indices = 0;
    unsigned m_Instances = 0;
};

} // namespace Engine
